// The running program as the operating system sees it: its folders, its pace, pausing and quitting.
#pragma once

#include <atomic>
#include <filesystem>

namespace rivelane {

class Application {
 public:
  // The folder of the executable.
  static std::filesystem::path InstallFolder();

  // Where whatever is stored goes. It exists.
  static const std::filesystem::path& DataFolder() { return data_folder_; }

  // Ends the frame loop after this frame. Safe from any thread and from a signal handler.
  static void Quit() { quitting_ = true; }
  static bool IsQuitting() { return quitting_; }

  // Going to the background or coming back; a change reaches every behaviour's OnPause. Going lets
  // go of the pointer.
  static void SetPaused(bool paused);

  // Frames a second; 0 or less is as fast as they come.
  static inline int targetFrameRate = 30;

 private:
  friend class Engine;

  static inline std::filesystem::path data_folder_;
  static inline std::atomic<bool> quitting_ = false;
  static inline bool paused_ = false;
};

}  // namespace rivelane
