/*
 * Checks who hears a message published on a Messenger hub, in which order, and what ends the
 * delivery. Receivers made by Listen add their letters to one shared string, which Publish hands
 * back and empties.
 */
#include "foundation/messenger.h"

#include "base/errors.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace rivelane {
namespace {

struct Listener : Behaviour {};

class MessengerTest : public EngineTest {
 protected:
  // A receiver of ints that notes its letter and then runs `action`.
  Ref<Listener> Listen(
      char letter, std::function<void()> action = [] {}) {
    const Ref<Listener> owner = GameObject::Create("Listener").AddComponent<Listener>();
    // The action runs before the letter is noted, so a receiver whose action throws leaves no
    // letter.
    hub_.Receive<int>(*owner, [this, letter, action](int) {
      action();
      heard_ += letter;
    });
    return owner;
  }

  std::string Publish() {
    hub_.Publish(1);
    return std::exchange(heard_, {});
  }

  Messenger hub_;
  std::string heard_;
};

TEST_F(MessengerTest, DeliversByTypeOldestFirstWhileTheOwnerExists) {
  Listen('a');
  const Ref<Listener> b = Listen('b');
  const Ref<Listener> c = Listen('c');
  Listen('d');
  hub_.Publish<long>();
  EXPECT_EQ(Publish(), "abcd");

  // b loses its whole object, c just the component; either ends delivery.
  Scene::DestroyImmediate(b->GetGameObject());
  Scene::DestroyImmediate(c);
  EXPECT_EQ(Publish(), "ad");
}

TEST_F(MessengerTest, AReceiverMayRegisterDestroyAndClearDuringAPublish) {
  Ref<Listener> victim;
  Listen('a', [&] {
    for (int count = 0; count < 20; ++count) Listen('n');
    Scene::DestroyImmediate(victim);
  });
  victim = Listen('b');
  Listen('c', [&] {
    hub_.Clear();
    Listen('e');
  });
  Listen('d');

  // Before its turn b is destroyed by a, and d is dropped by the Clear in c. Receivers added
  // during the walk wait for the next publish, and Clear has removed the n's by then, which leaves
  // "e".
  EXPECT_EQ(Publish(), "ac");
  EXPECT_EQ(Publish(), "e");
}

TEST_F(MessengerTest, AFailureEndsTheWalkAndReachesThePublisher) {
  Listen('a');
  Listen('b', [] { throw ArgumentError("no"); });
  Listen('c');
  EXPECT_THROW(Publish(), ArgumentError);
  // The throw skips the exchange in Publish, so the letters are still in heard_.
  EXPECT_EQ(heard_, "a");
}

TEST_F(MessengerTest, ADisposedHubDeliversNothing) {
  hub_.Dispose();
  Listen('a');
  EXPECT_EQ(Publish(), "");
  EXPECT_THAT(TakeLogged(LogType::Log), Mention("이미 제거된 메시지 브로커 입니다."));
}

TEST_F(MessengerTest, WithoutAnOwnerTheHostObjectIsNeeded) {
  int received = 0;
  const auto note = [&](int message) { received = message; };
  EXPECT_THROW(hub_.Receive<int>(note), NullReferenceError);

  host_object = Listen('a');
  hub_.Receive<int>(note);
  hub_.Publish(7);
  EXPECT_EQ(received, 7);
}

TEST_F(MessengerTest, ReceiversOfATypeThatIsNeverPublishedDoNotPileUp) {
  const auto captured = std::make_shared<int>();
  // Each action holds a copy of `captured`, so the count would grow with the receivers kept for
  // dead owners.
  for (int count = 0; count < 100; ++count) Scene::DestroyImmediate(Listen('a', [captured] {}));
  EXPECT_LT(captured.use_count(), 5);
}

}  // namespace
}  // namespace rivelane
