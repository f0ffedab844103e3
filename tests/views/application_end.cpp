// Ends the application object before the program's static objects go, as the
// program's own main does; Qt's exit-time state is gone by the time a static
// application object would be destroyed.
#include <gtest/gtest.h>

#include "platform/application.h"

namespace {

class ApplicationEnd : public ::testing::Environment {
 public:
  void TearDown() override { plat::StopApplication(); }
};

const ::testing::Environment* const ApplicationEndEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnd);

}  // namespace
