#include "app/program.h"

#include <fmt/format.h>

#include "app/binding_lists.h"
#include "base/errors.h"
#include "base/settings.h"
#include "device/phone.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/application.h"
#include "host/app.h"
#include "host/lua.h"
#include "platform/platform.h"

namespace rivelane {

Program::Program(const ProgramOptions& options, Clock& clock) {
  Settings::MergeFile(options.engine.resource_folders.at(0) / "settings.json");
  if (options.settings_file) Settings::MergeFile(*options.settings_file);

  DescribeEverything();
  Lua::SetBindings(AllBindings());
  App::SetStartSteps({
      .add_components = {},
      .request_advertising_identifier = Platform::RequestAdvertisingIdentifier,
  });

  engine_.emplace(options.engine, clock);
  Phone::Open(Application::DataFolder(), Time::RealtimeSinceStartup);
  if (!Resources::Load<TextAsset>(Lua::kBootScript)) {
    throw Error(fmt::format("the boot script \"{}\" is not among the resources", Lua::kBootScript));
  }
  engine_->LoadScene("Main");
}

// The scripts outlive the scene, since they are told of its objects' end.
Program::~Program() {
  engine_.reset();
  Lua::Close();
}

}  // namespace rivelane
