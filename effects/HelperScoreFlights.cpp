// The score event's flights: the points won in a deal flying to the score bar (a
// message of the fly-icon queue) and the next reward stage flying to its slot.
#include <memory>

#include "data/CommonEvent.h"
#include "effects/Belizer.h"
#include "effects/FlightParams.h"
#include "effects/FlightParts.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StateAnimator.h"
#include "framework/ScheduleManager.h"
#include "framework/ViewManager.h"

namespace Helper {

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;
using engine::Vector3;
using namespace flight;

// One shared timer: while it is pending a second doubled flight plays no second sound.
void PlayDoublePointsSound(float) { Play("DoublePointsAnim"); }

// Shared end of the points flight, for an icon that landed and for one that could not fly. The
// message is finished first, by its ticket, and the landing is announced afterwards with a share
// of 0, so listeners learn of the arrival but get no amount from it.
void LandPoints(FlyIconTicket ticket) {
    FinishFlyIconAction("", ticket);
    engine::Messenger::Broadcast(CommonEvent::ItemGetAnimFinish, ItemType::scoreMadnessPoints, 0);
}

// Takes its arguments by value because they must outlive the caller: the routine reads them again
// after its waits, when a referenced request could be gone.
engine::Routine PointsFlight(ItemGetAnimInfo info, FlyIconTicket ticket) {
    co_await engine::Wait::Seconds(0.25);
    const std::optional<ScoreFlightParams> p = ReadPointsFlightParams();
    // The icon is null both when the curve set is missing and when the view cannot be made, so one
    // test below covers both cases. Past that test `p` is known to hold a value.
    ViewNormal* icon =
        p ? IconView("Effects/eff_prefab/eff_UIprize_ActPoints", FlyLayer(), p->originalScaleRate) : nullptr;
    if (!icon) {
        engine::Log::Warning("Points flight of ", info.value, ": ",
                             p ? "no icon to fly" : "no curve set SocreMadnessPointsFly",
                             "; its message is finished at once");
        // Without this the message would stay in the queue and hold up the flights and pop-ups
        // behind it.
        LandPoints(ticket);
        co_return;
    }
    const Vector3 T = HookPos(flightHooks.scoreMadnessPointPos, info.target);
    engine::StateAnimator* animator = icon->visualGO()->GetComponent<engine::StateAnimator>();
    // The text and the animator are optional: if either is missing the icon still flies, only
    // without its number or its animation.
    engine::Text* text = nullptr;
    if (engine::Transform* t = VisualChild(icon, "Content/Icon/Text"))
        text = t->gameObject()->GetComponent<engine::Text>();

    float delay = p->flyDelay;
    const bool doubled = flightHooks.isCurrentScoreDouble && flightHooks.isCurrentScoreDouble();
    if (doubled) {
        Play("DoublePointsIn");
        // info.value is the amount after doubling, so half of it is shown first: 30 appears as 15
        // and later turns into 30. Dividing by 2.0 keeps the fraction of an odd amount, 7.5 for
        // 15.
        if (text) text->text = PlusNumber(info.value / 2.0);
        if (animator) animator->SetTrigger("Double");
        if (ScheduleManager* s = ScheduleManager::Instance())
            s->Once(1.2f, ScheduleUpdateHandler::Of(&PlayDoublePointsSound));
        // The icon may be gone before the number changes, so the text is held weakly and tested
        // again after the wait.
        engine::WeakRef<engine::Text> textRef(text);
        const int value = info.value;
        struct Later {
            // A static function with parameters, not a capturing lambda: parameters are copied
            // into the coroutine's frame, while captures would die with the lambda object at the
            // first suspension.
            static engine::Routine Run(engine::WeakRef<engine::Text> t, int v) {
                co_await engine::Wait::Seconds(1.33);
                if (engine::Text* got = t.Get()) got->text = PlusNumber(v);
            }
        };
        engine::Routines::Start(nullptr, Later::Run(textRef, value));
        // Replaces the configured delay, to leave room for the doubling shown on the icon, whose
        // full number is set after 1.33 s.
        delay = 1.5f;
    } else {
        Play("018_key_in");
        if (text) text->text = PlusNumber(info.value);
        if (animator) animator->SetTrigger("In");
    }

    const Vector3 P = icon->trans()->position();
    // The target keeps the icon's own z, so the flight stays in the plane it starts in. The
    // control point is an offset from the start, not from the target.
    std::vector<Vector3> path = Belizer::GetBeizerList(
        P, P + Vector3{p->firstConPointOffsetX, p->firstConPointOffsetY, 0}, {T.x, T.y, P.z}, 30);
    engine::Sequence seq = engine::Tween::NewSequence();
    seq.AppendInterval(delay);
    seq.Append(PathMove(icon, std::move(path), p->flyTime).SetEase(p->flyCurve));
    // Joined to the path, so the scaling starts together with the movement and not during the
    // delay.
    seq.Join(ScaleTo(icon, p->finalScaleRate, p->flyTime).SetEase(engine::Ease::Linear));
    // The whole timeline (delay, path and scaling) runs on the scale curve's clock.
    seq.SetEase(p->scaleCurve);
    engine::WeakRef<ViewNormal> ref(icon);
    // Completion and kill both call `end`, and each callback holds its own copy of the lambda. The
    // flag is therefore shared through a pointer, so that the ticket is finished and the landing
    // announced once.
    auto landed = std::make_shared<bool>(false);
    auto end = [ref, ticket, landed] {
        if (*landed) return;
        *landed = true;
        Play("019_key");
        if (ViewNormal* v = ref.Get()) ViewManager::Instance().ReleaseView(v);
        LandPoints(ticket);
    };
    // Linking to the icon and handling the kill as well means that an icon destroyed in mid-flight
    // still finishes its message.
    seq.SetLink(Alive(icon)).OnComplete(end).OnKill(end);
}

}  // namespace

void GetPointsAnim(const ItemGetAnimInfo& info) {
    // The ticket is fetched now, before the routine's first wait, so it belongs to the message
    // being run and not to one that becomes current later.
    engine::Routines::Start(nullptr, PointsFlight(info, CurrentFlyIconTicket()));
}

void GetNewScoreTargetAnim(const std::function<void()>& endcb) {
    // No automatic hiding is set and a pending one is cancelled, so every way out of this function
    // has to reach `finish`, which takes the mask down.
    ShowTouchMask(0, false);
    // Copies `endcb`, since the reference may no longer be valid when the flight ends. Input stays
    // blocked while the reward effect and the callback run, because the mask is hidden last.
    auto finish = [endcb] {
        if (flightHooks.playScoreRewardEffect) flightHooks.playScoreRewardEffect();
        if (endcb) endcb();
        HideTouchMask();
    };
    const std::optional<ScoreFlightParams> p = ReadScoreTargetFlightParams();
    Play("018_key_in");
    ViewNormal* icon = p ? IconView("UIPrefab/Activity/Icon_Reward_Fly", FlyLayer(), p->originalScaleRate) : nullptr;
    if (!icon) {
        // The stage was reached all the same: its callback runs and input comes back.
        engine::Log::Warning("Reward-stage flight: ", p ? "no icon to fly" : "no curve set ScoreMadnesssTargetFly",
                             "; it ends at once");
        finish();
        return;
    }
    if (flightHooks.fillRewardFlyIcon) flightHooks.fillRewardFlyIcon(icon->visualGO());
    const Vector3 P = icon->trans()->position();
    CreateEffect("UIPrefab/Activity/Icon_Reward_Fly_Effect", FlyLayer(), P, 2.5f, false, true);
    const Vector3 T = HookPos(flightHooks.scoreMadnessRewardPos, P);
    // The arguments are start, end and then the two control points, both given as offsets from the
    // start.
    std::vector<Vector3> path = Belizer::CreateThreeBezierCurve(
        P, {T.x, T.y, P.z}, P + Vector3{p->firstConPointOffsetX, p->firstConPointOffsetY, 0},
        P + Vector3{p->secondConPointOffsetX, p->secondConPointOffsetY, 0}, 30);
    engine::Sequence seq = engine::Tween::NewSequence();
    seq.AppendInterval(p->flyDelay);
    seq.Append(PathMove(icon, std::move(path), p->flyTime).SetEase(p->flyCurve));
    // Here the scale curve eases only the scaling; the delay and the path keep their own timing,
    // unlike in the points flight.
    seq.Join(ScaleTo(icon, p->finalScaleRate, p->flyTime).SetEase(p->scaleCurve));
    engine::WeakRef<ViewNormal> ref(icon);
    // The same once-only guard as in the points flight: without it a completion followed by a kill
    // would run `endcb` twice.
    auto landed = std::make_shared<bool>(false);
    auto end = [ref, finish, landed] {
        if (*landed) return;
        *landed = true;
        Play("019_key");
        if (ViewNormal* v = ref.Get()) ViewManager::Instance().ReleaseView(v);
        finish();
    };
    seq.SetLink(Alive(icon)).OnComplete(end).OnKill(end);
}

}  // namespace Helper
