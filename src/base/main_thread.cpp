#include "base/main_thread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "base/immortal.h"

namespace rivelane {
namespace {

// Statics are initialised on the thread that goes on to run main().
const std::thread::id main_thread_id = std::this_thread::get_id();

struct TaskQueue {
  std::mutex mutex;
  std::vector<std::function<void()>> tasks;
};

std::vector<std::function<void()>> TakeTasks() {
  auto& queue = Immortal<TaskQueue>();
  const std::scoped_lock lock(queue.mutex);
  return std::exchange(queue.tasks, {});
}

}  // namespace

bool MainThread::IsCurrent() { return std::this_thread::get_id() == main_thread_id; }

void MainThread::Post(std::function<void()> task) {
  auto& queue = Immortal<TaskQueue>();
  const std::scoped_lock lock(queue.mutex);
  queue.tasks.push_back(std::move(task));
}

void MainThread::Drain(const std::function<void(const std::exception&)>& on_error) {
  for (const auto& task : TakeTasks()) {
    try {
      task();
    } catch (const std::exception& error) {
      on_error(error);
    }
  }
}

}  // namespace rivelane
