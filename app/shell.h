#pragma once
// The application shell's procedures: start-up and shutdown, the main window and its
// handlers, command dispatch, menu state, layout and the help calls.
#include <string>

#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/window.h"

// Exit codes of the program.
constexpr int ExitOk = 0;
constexpr int ExitStartupFailed = 1;
constexpr int ExitNoDisplay = 2;
constexpr int ExitUsage = 2;  // an option the program does not know

// main_window.cpp
bool RegisterWindowClasses();
plat::Window CreateMainWindow(plat::ShowMode show);
plat::Result MainWindowProc(plat::Window w, plat::Message m, plat::Param first, plat::Param second);
void CenterDialogOnMain(plat::Window dialog, plat::Window reference);
void CenterOnMainWindow(plat::Window dialog);

// startup.cpp
plat::Window StartQuillmere(plat::ShowMode show);
int RunQuillmere(plat::ShowMode show, const std::string& reference = std::string());
extern const char* const StartupFailureText;
std::string StartupFailureMessage();

// main_create.cpp
bool OnMainCreate(plat::Window w);
void CompleteStartup();
void OnMainClose(plat::Window w, bool forced);
void OnMainDestroy();

// splash_about.cpp
const plat::DialogTemplate& SplashTemplate();
plat::Result SplashProc(plat::Window dialog, plat::Message m, plat::Param first,
                        plat::Param second);
plat::Result AboutProc(plat::Window dialog, plat::Message m, plat::Param first, plat::Param second);

// dispatch.cpp
void OnMainCommand(int id, plat::Window control, int code);
// Tells the user, once a run, of damage in a data file that a read met since
// start-up; nothing when there is none or it was told.
void TellDataDamage();
// Asks for TellDataDamage after the message being handled (a paint, which must not
// open a message box inside it), by posting DataDamageMessage to the main window.
void PostDataDamageNotice();
constexpr plat::Message DataDamageMessage = plat::Message::User;
bool SendCommandIfClear(int id);
void SendCommand(int id);

// layout.cpp
void OnMainSize(plat::SizeType type, int width, int height);
void UpdateStatusParts();
void RelayoutMain();
void SetStatusPart(int part, const char* text);

// main_notify.cpp
void OnMainNotify(int id, const plat::NotifyHeader* header);

// help_calls.cpp
bool HelpContents();
bool HelpTopic(const char* topic);
void HelpQuit();
