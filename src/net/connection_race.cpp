/*
 * Connects to a list of endpoints with staggered starts and hands over the first socket to open.
 * TryNext starts one attempt and the timer for the next, Tried takes each outcome, and Finish
 * closes what is left before it calls `done_`. Pending handlers share ownership of the race, and
 * `finished_` turns the late ones away.
 */
#include "net/connection_race.h"

#include <utility>

#include <boost/asio/post.hpp>

namespace rivelane {

namespace asio = boost::asio;

std::shared_ptr<ConnectionRace> ConnectionRace::Start(Transport::executor_type executor,
                                                      Endpoints endpoints, Done done,
                                                      std::chrono::milliseconds head_start) {
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<ConnectionRace> race(
      new ConnectionRace(executor, std::move(endpoints), std::move(done), head_start));
  // Never from within the caller's own call, which may not expect an answer yet.
  asio::post(executor, [race] {
    // Cancel may have been called between Start and this handler.
    if (race->finished_) return;
    if (race->endpoints_.empty()) {
      return race->Finish(asio::error::host_not_found, Transport::Socket(race->executor_));
    }
    race->TryNext();
  });
  return race;
}

ConnectionRace::ConnectionRace(Transport::executor_type executor, Endpoints endpoints, Done done,
                               std::chrono::milliseconds head_start)
    : executor_(executor),
      endpoints_(std::move(endpoints)),
      done_(std::move(done)),
      head_start_(head_start) {}

void ConnectionRace::Cancel() {
  // Closing the sockets makes their pending connects end with an error later, and Tried then
  // returns at this flag.
  finished_ = true;
  done_ = nullptr;  // It may hold the caller, who holds this.
  head_start_timer_.cancel();
  for (Transport::Socket& socket : sockets_) {
    Transport::ErrorCode ignored;
    socket.close(ignored);
  }
}

void ConnectionRace::TryNext() {
  if (started_ == endpoints_.size()) return;
  Transport::Socket& socket = sockets_.emplace_back(executor_);
  socket.async_connect(endpoints_[started_++],
                       [self = shared_from_this(), &socket](Transport::ErrorCode error) {
                         self->Tried(socket, error);
                       });
  // The last address has nothing to start after it, so it needs no timer.
  if (started_ == endpoints_.size()) return;
  head_start_timer_.expires_after(head_start_);
  head_start_timer_.async_wait(
      [self = shared_from_this(), number = ++head_starts_](Transport::ErrorCode error) {
        // Say the first address fails while its expired timer is still queued: Tried starts the
        // second and the count becomes 2. The queued handler carries 1, so it does not start a
        // third early.
        if (!error && !self->finished_ && number == self->head_starts_) self->TryNext();
      });
}

void ConnectionRace::Tried(Transport::Socket& socket, Transport::ErrorCode error) {
  if (finished_) return;
  // Moved out before Finish closes the sockets in the deque, so the winner stays open.
  if (!error) return Finish({}, std::move(socket));
  if (++failed_ == endpoints_.size()) return Finish(error, Transport::Socket(executor_));
  // A failure gives up the rest of its head start.
  TryNext();
}

void ConnectionRace::Finish(Transport::ErrorCode error, Transport::Socket socket) {
  // Taken before Cancel clears it, and called last, when the race is already over.
  const Done done = std::move(done_);
  Cancel();
  done(error, std::move(socket));
}

}  // namespace rivelane
