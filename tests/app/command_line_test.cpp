// The real executable, as a user would start it.

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "base/files.h"
#include "engine/core/application.h"
#include "support/emulator.h"
#include "support/temp_folder.h"

namespace rivelane {
namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
 protected:
  // Runs it in `folder_`, keeps what it printed, and gives its exit status. `environment` is shell
  // text that changes the variables, as in "unset HOME &&".
  int Launch(std::string_view options, std::string_view environment = "") {
    const std::string command =
        fmt::format("cd '{0}' && export XDG_DATA_HOME='{0}/home' && {2} exec {1} >output 2>&1",
                    folder_.Path().string(), Command(options), environment);
    const int status = std::system(command.c_str());
    output_ = ReadFile(folder_.Path() / "output").value_or("");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::string Command(std::string_view options) {
    return fmt::format("{} '{}/../rivelane' --headless {}", kEmulator,
                       Application::InstallFolder().string(), options);
  }

  const TempFolder folder_;
  std::string output_;
};

TEST_F(CommandLine, BootsAScriptThatRunsOverFramesAndBootsAnew) {
  folder_.Write("old/scripts/stack.lua", "error('laid under')");
  folder_.Write("game/scripts/stack.lua", "return Long('9007199254740993') + ULong(2)");
  folder_.Write("game/scripts/main.lua", R"lua(
    Log, LogError = Engine.Log.Info, Engine.Log.Error
    local boots = Engine.PlayerPrefs.GetInt("boots", 0) + 1
    Engine.PlayerPrefs.SetInt("boots", boots)
    Ostrand.App.Self:StartCoroutine(function()
      for _ = 1, 3 do coroutine.yield() end
      print("boot", boots, require "stack")
      if boots == 1 then Engine.Scene.Load("Main") else Engine.Application.Quit() end
    end)
  )lua");

  EXPECT_EQ(Launch("--resources old --resources game --frames 1000"), 0);
  EXPECT_EQ(output_, "[info] boot\t1\t9007199254740995\n[info] boot\t2\t9007199254740995\n");
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "home/rivelane"));
}

TEST_F(CommandLine, ASignalIsAnOrderlyQuit) {
  for (const char* signal : {"INT", "TERM"}) {
    // The shell that the script starts is a child of the program.
    folder_.Write("game/scripts/main.lua", fmt::format(R"lua(
      Engine.Log.Info("before: " .. Engine.PlayerPrefs.GetString("signal", "none"))
      Engine.PlayerPrefs.SetString("signal", "{0}")
      io.popen("kill -{0} $PPID"):close()
      Ostrand.App.StartCoroutine(function() coroutine.yield(Engine.WaitForSeconds(5)) os.exit(1) end)
    )lua",
                                                       signal));
    EXPECT_EQ(Launch("--resources game --data-dir data --frames 1000"), 0);
  }
  EXPECT_THAT(output_, HasSubstr("before: INT"));
}

TEST_F(CommandLine, ADataFolderServesOneProgramAtATime) {
  folder_.Write("later/scripts/main.lua", "Engine.Application.Quit()");
  // The second program starts while the first runs, and then the first is killed.
  folder_.Write("first/scripts/main.lua",
                fmt::format(R"lua(
    io.popen([[{} >second 2>&1; echo "status $?" >>second]]):close()
    io.popen("kill -KILL $PPID"):close()
  )lua",
                            Command("--resources later --data-dir data")));

  EXPECT_EQ(Launch("--resources first --data-dir data --frames 1000"), -1);
  const std::string second = ReadFile(folder_.Path() / "second").value_or("");
  EXPECT_THAT(second, HasSubstr((folder_.Path() / "data").string()));
  EXPECT_THAT(second, HasSubstr("--data-dir"));
  EXPECT_THAT(second, testing::EndsWith("status 1\n"));
  EXPECT_EQ(Launch("--resources later --data-dir data --frames 1000"), 0);
}

TEST_F(CommandLine, WithoutAnAbsoluteHomeTheDataFolderMustBeNamed) {
  folder_.Write("game/scripts/main.lua", "Engine.Application.Quit()");
  for (const char* environment :
       {"unset HOME XDG_DATA_HOME &&", "HOME=here XDG_DATA_HOME=", "HOME= XDG_DATA_HOME=share"}) {
    EXPECT_EQ(Launch("--resources game --frames 10", environment), 1) << environment;
    EXPECT_THAT(output_, HasSubstr("--data-dir")) << environment;
  }
  for (const char* made : {".local", "here", "share"}) {
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / made)) << made;
  }
  EXPECT_EQ(Launch("--resources game --frames 10 --data-dir data", "unset HOME &&"), 0);
}

// A save killed between naming its draft and renaming it leaves the draft, as large as its file.
// Each start removes those of the earlier runs, in every folder that the program writes to.
TEST_F(CommandLine, AStartRemovesTheDraftsOfKilledSaves) {
  const std::string draft = ".rivelane-draft-0123456789abcdef";
  const std::vector<std::string> folders{"",
                                         "Crash/",
                                         "Lib/",
                                         "Resources/",
                                         "Resources/Main/",
                                         "Phone/",
                                         "Phone/Cache/",
                                         "Phone/Cache/pics/"};
  folder_.Write("data/Phone/Cache/pics/kept.png", "a script's");
  folder_.Write("game/scripts/main.lua", "Engine.Application.Quit()");
  // A data folder may itself be a link, which the user made.
  std::filesystem::create_directory_symlink("data", folder_.Path() / "linked");

  for (const char* data : {"data", "linked"}) {
    for (const std::string& folder : folders) folder_.Write("data/" + folder + draft, "killed");
    EXPECT_EQ(Launch(fmt::format("--resources game --data-dir {} --frames 10", data)), 0);
    for (const std::string& folder : folders) {
      EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "data" / folder / draft))
          << data << ": " << folder;
    }
  }
  EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "data/Phone/Cache/pics/kept.png"));
}

// What stands in place of a file of ours is damage, whatever it is: the game starts without it.
TEST_F(CommandLine, StartsWithAPipeInPlaceOfEachFileItReadsAtStart) {
  for (const char* file : {"preferences.json", "Crash/CRI.bin", "Lib/Rules.dll"}) {
    const std::filesystem::path path = folder_.Path() / "data" / file;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0) << file;
  }
  folder_.Write("game/scripts/main.lua", R"lua(
    Bridge.LocalStorage.GetValue("id")
    Engine.Log.Info("started")
  )lua");

  EXPECT_EQ(Launch("--resources game --data-dir data --frames 3"), 0);
  EXPECT_THAT(output_, HasSubstr("preferences.json is damaged"));
  EXPECT_THAT(output_, HasSubstr("[info] started"));
}

// A file that would pass the size limit of the process is a write that fails, like one to a full
// disk, and the old file stays whole.
TEST_F(CommandLine, AWritePastTheFileSizeLimitFailsAndTheGameGoesOn) {
  folder_.Write("game/scripts/main.lua", R"lua(
    Engine.PlayerPrefs.SetString("big", string.rep("x", 100000))
    Engine.Log.Info("saved: " .. tostring(Engine.PlayerPrefs.Save()))
  )lua");

  // 512-byte blocks.
  EXPECT_EQ(Launch("--resources game --data-dir data --frames 3", "ulimit -f 4 &&"), 0);
  EXPECT_THAT(output_, HasSubstr("cannot write"));
  EXPECT_THAT(output_, HasSubstr("saved: false"));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "data/preferences.json"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path() / "data")) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".rivelane-draft")) << entry.path();
  }
}

TEST_F(CommandLine, ABadStartIsOneMessageAndAFailure) {
  folder_.Write("bad.json", "{\n,}");
  folder_.Write("game/Scenes/Main.json",
                R"({"children": [{"name": "A", "components": {"X": {}}}]})");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"--frames -1", "--frames"},
      {"--resources nowhere", "nowhere"},
      {"--settings nothing.json", "nothing.json: no such settings file"},
      {"--settings bad.json", "bad.json: parse error at line 2"},
      {"--resources game", "game/Scenes/Main.json: Main/A: no Engine.Component is called \"X\""},
      {"--data-dir bad.json/data", "cannot create bad.json/data"},
  };
  for (const auto& [options, message] : cases) {
    EXPECT_GT(Launch(options), 0) << options;
    EXPECT_THAT(output_, HasSubstr(message));
  }
  EXPECT_EQ(Launch("--version"), 0);
  EXPECT_EQ(output_, "Rivelane 3.13.2\n");
}

}  // namespace
}  // namespace rivelane
