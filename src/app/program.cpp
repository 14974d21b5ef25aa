#include "app/program.h"

#include <filesystem>
#include <span>
#include <system_error>

#include <fmt/format.h>

#include "app/binding_lists.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/settings.h"
#include "device/phone.h"
#include "device/simulated/simulation.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/application.h"
#include "engine/scene/game_object.h"
#include "foundation/crash/crash_report_system.h"
#include "foundation/credentials/local_storage.h"
#include "host/app.h"
#include "host/lua.h"
#include "platform/ads/ad_mob.h"
#include "platform/platform.h"
#include "platform/push/firebase_init.h"
#include "platform/push/local_push_manager.h"
#include "platform/push/push_mnager.h"

namespace rivelane {
namespace {

constexpr const char* kSettingsFile = "settings.json";

// Two programs on one folder would each drop what the other stores.
FolderLock TakeDataFolder(const std::filesystem::path& folder) {
  std::optional<FolderLock> lock = FolderLock::Take(folder);
  if (!lock) {
    throw Error(fmt::format(
        "the data folder {} is in use by another program; give this one another with --data-dir",
        std::filesystem::absolute(folder).string()));
  }
  return std::move(*lock);
}

// A save killed before its rename leaves a draft as large as its file. Now that this program
// alone uses the data folder, and before anything of it writes, the earlier runs' drafts go from
// every folder that saves go to.
void RemoveDraftsOfKilledSaves() {
  const std::filesystem::path& data = Application::DataFolder();
  // The data folder may itself be a link, which the user made; nothing below it is followed.
  std::error_code unresolved;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(data, unresolved);
  RemoveDrafts(unresolved ? data : resolved);
  RemoveDrafts(CrashReportSystem::GetCrashFolder());
  for (const std::string_view copy : LocalStorage::FILE_PATH) {
    RemoveDrafts(std::filesystem::path(data.string() + std::string(copy)).parent_path());
  }
  // Scripts name folders in the phone's cache.
  RemoveDrafts(Simulation::StorageFolder(), true);
}

void AddServiceComponents(GameObject& host) {
  host.AddComponent<FirebaseInit>();
  host.AddComponent<PushMnager>();
  host.AddComponent<LocalPushManager>();
  host.AddComponent<AdsCallbackPump>();
}

}  // namespace

Program::Program(const ProgramOptions& options, Clock& clock)
    : data_folder_(TakeDataFolder(options.engine.data_folder)) {
  const auto& folders = options.engine.resource_folders;
  Settings::MergeFile(folders.at(0) / kSettingsFile);
  for (const auto& overlay : std::span(folders).subspan(1)) {
    if (exists(overlay / kSettingsFile)) Settings::MergeFile(overlay / kSettingsFile);
  }
  if (options.settings_file) Settings::MergeFile(*options.settings_file);

  DescribeEverything();
  Lua::SetBindings(AllBindings());
  App::SetStartSteps({
      .add_components = AddServiceComponents,
      .request_advertising_identifier = Platform::RequestAdvertisingIdentifier,
  });

  engine_.emplace(options.engine, clock);
  Phone::Open(Application::DataFolder(), Time::RealtimeSinceStartup);
  RemoveDraftsOfKilledSaves();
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
