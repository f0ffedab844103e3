#pragma once
#include <string>

namespace testsupport {

// A fresh empty folder under the system temporary folder, removed with
// everything in it when the object goes out of scope.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  // Full path of a file inside the folder.
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Makes the process's current folder a given folder for the scope of the object
// and restores the previous one afterwards.
class ChangeFolder {
 public:
  explicit ChangeFolder(const std::string& path);
  ~ChangeFolder();
  ChangeFolder(const ChangeFolder&) = delete;
  ChangeFolder& operator=(const ChangeFolder&) = delete;

 private:
  std::string previous_;
};

// Copies the five data files of the build into a folder.
void CopyDataFiles(const std::string& toFolder);
// Copies the three Strong's files of the build into a folder.
void CopyStrongsFiles(const std::string& toFolder);
// Copies the topic file of the build into a folder.
void CopyTopicFile(const std::string& toFolder);
// Writes bytes to a file, replacing it.
void WriteFile(const std::string& path, const std::string& bytes);
// Reads a whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace testsupport
