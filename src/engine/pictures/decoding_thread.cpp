#include "engine/pictures/decoding_thread.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <SDL_image.h>

#include "base/immortal.h"
#include "base/main_thread.h"
#include "engine/pictures/picture_files.h"
#include "engine/pictures/texture.h"

namespace rivelane {
namespace {

struct Job {
  DecodingThread::Ticket number;
  std::shared_ptr<const std::string> file;
};

// The worker sees only files and the pictures that it makes, which nobody else holds until the main
// thread has them; the callbacks, which may hold a script's functions, stay on the main thread.
struct Decoder {
  std::mutex mutex;
  std::condition_variable wanted;
  std::deque<Job> jobs;  // Under `mutex`.
  std::thread worker;    // Never joined: it waits for work until the process ends.

  // Main thread only.
  DecodingThread::Ticket next_number = 0;
  std::map<DecodingThread::Ticket, DecodingThread::Done> waiting;
};

Decoder& State() { return Immortal<Decoder>(); }

void Answer(DecodingThread::Ticket number, const Shared<Texture>& picture) {
  const auto node = State().waiting.extract(number);
  if (node && node.mapped()) node.mapped()(picture);
}

void Work(Decoder& decoder) {
  for (;;) {
    std::unique_lock lock(decoder.mutex);
    decoder.wanted.wait(lock, [&] { return !decoder.jobs.empty(); });
    Job job = std::move(decoder.jobs.front());
    decoder.jobs.pop_front();
    lock.unlock();

    Shared<Texture> picture;
    try {
      picture = MakeShared<Texture>(DecodePicture(AsBytes(*job.file)));
      // A photo is mostly shown much smaller than it is.
      picture->PrepareSmallerLevels();
    } catch (const std::exception&) {
      // Damaged, too large, or more than the memory that is left: no picture.
      picture = nullptr;
    }
    job.file.reset();
    MainThread::Post(
        [number = job.number, picture = std::move(picture)] { Answer(number, picture); });
  }
}

}  // namespace

DecodingThread::Ticket DecodingThread::Decode(std::shared_ptr<const std::string> file, Done done) {
  Decoder& decoder = State();
  if (!decoder.worker.joinable()) {
    // The image library sets itself up on first use, which is not safe on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    decoder.worker = std::thread(Work, std::ref(decoder));
  }
  const Ticket number = decoder.next_number++;
  decoder.waiting.emplace(number, std::move(done));
  {
    const std::scoped_lock lock(decoder.mutex);
    decoder.jobs.push_back({number, std::move(file)});
  }
  decoder.wanted.notify_one();
  return number;
}

void DecodingThread::Drop(Ticket ticket) {
  Decoder& decoder = State();
  std::shared_ptr<const std::string> file;  // Let go of outside the lock.
  {
    const std::scoped_lock lock(decoder.mutex);
    const auto job = std::ranges::find(decoder.jobs, ticket, &Job::number);
    if (job == decoder.jobs.end()) return;
    file = std::move(job->file);
    decoder.jobs.erase(job);
  }
  MainThread::Post([ticket] { Answer(ticket, nullptr); });
}

}  // namespace rivelane
