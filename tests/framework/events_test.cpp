/*
 * Checks how typed events travel from a static Send to their subscribers through the shared
 * mediator. Handlers are tied to an owner object, and most tests read what one listening component
 * has recorded. Subscriptions end with their owner or with the mediator.
 */
#include "framework/events/events.h"

#include "tests/support/test.h"

using testing::ElementsAre;

namespace {

using Show = KZ_Events_ShowUIItemEvent;

class Ear : public Component {
 public:
  void Hear(const std::string& id) { heard.push_back(id); }
  void HearOnce(const std::string& id) {
    heard.push_back("once " + id);
    Show::Unsubscribe(this, &Ear::HearOnce);
    Show::Subscribe(this, &Ear::Hear);
  }
  void Refuse(const std::string& id) {
    if (id == "bad") throw std::runtime_error("refused");
  }

  std::vector<std::string> heard;
};

class EventsTest : public testing::Test, public Stage {
 protected:
  // Base classes are built before members, so the stage exists by the time this object is created.
  Ear& ear = SceneObject::Create("Ear").AddComponent<Ear>();
};

TEST_F(EventsTest, ASendReachesOnlyHandlersOfItsShape) {
  using Change = KZ_Events_Camera_CameraChangeEvent;
  Change::ByCode::Subscribe(&ear, [&](CameraCode) { ear.Hear("code"); });
  Change::ByCodeAndTime::Subscribe(&ear, [&](CameraCode, float) { ear.Hear("code, time"); });
  Change::ByNameAndTime::Subscribe(&ear, [&](const std::string& name, float) { ear.Hear(name); });
  Change::Send("Finish", 0.25f);
  Change::Send(CameraCode::Main);
  Change::Send(CameraCode::Main, 1);
  EXPECT_THAT(ear.heard, ElementsAre("Finish", "code", "code, time"));
}

TEST_F(EventsTest, ChangesDuringASendCountFromTheNext) {
  Show::Subscribe(&ear, &Ear::HearOnce);
  // HearOnce swaps itself for Hear while "a" is being sent, and Hear is not called for it. The
  // next line subscribes Hear a second time, so "b" arrives twice; one Unsubscribe takes away one
  // of the two.
  Show::Send("a");
  Show::Subscribe(&ear, &Ear::Hear);
  Show::Send("b");
  Show::Unsubscribe(&ear, &Ear::Hear);
  Show::Send("c");
  EXPECT_THAT(ear.heard, ElementsAre("once a", "b", "b", "c"));
}

TEST_F(EventsTest, AFailureEndsTheSendAndReachesTheSender) {
  // Refuse has to come first: its exception then keeps "bad" from reaching Hear.
  Show::Subscribe(&ear, &Ear::Refuse);
  Show::Subscribe(&ear, &Ear::Hear);
  EXPECT_EQ(FailureOf([] { Show::Send("bad"); }), "refused");
  EXPECT_EQ(LogLines().back(), "Core.Events.UIEvents.KZ_Events_ShowUIItemEvent");
  Show::Send("good");
  EXPECT_THAT(ear.heard, ElementsAre("good"));
}

TEST_F(EventsTest, HandlersEndWithTheirOwnerOrWithTheBus) {
  int calls = 0;
  SceneObject& gone = SceneObject::Create("Gone");
  Show::Subscribe(&gone, [&](const std::string&) { ++calls; });
  gone.DestroyImmediately();
  Show::Send("a");
  EXPECT_EQ(calls, 0);

  Show::Subscribe(&ear, &Ear::Hear);
  KZ_EventSystem_Mediator::Instance().SetEnabled(false);
  // Unsubscribing after the bus is gone must not bring a new one to life.
  Show::Unsubscribe(&ear, &Ear::Refuse);
  EXPECT_TRUE(KZ_EventSystem_Mediator::IsNull());
  Show::Send("b");
  EXPECT_TRUE(ear.heard.empty());
}

}  // namespace
