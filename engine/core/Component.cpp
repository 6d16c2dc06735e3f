/*
 * Connects a component to its owner and the runtime: enabling goes through Awaken, and timed work
 * goes to the scheduler. Scheduled work carries a watch on the component's lifetime, plus its
 * address as the key for cancelling.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() {
  life_.end();
}

Transform& Component::transform() const {
  return owner_->transform();
}
const std::string& Component::name() const {
  return owner_->name;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyRequested_;
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Outside a live scene or under an inactive object only the flag changes; no hook is called from
  // here.
  if (!owner_ || !owner_->scene().live() || !owner_->activeInHierarchy()) return;
  Runtime& rt = Runtime::current();
  if (enabled) {
    rt.Awaken(*owner_);
  } else if (enabledCalled_) {
    // OnDisable answers only an OnEnable that was delivered, and the flag is cleared first so that
    // code it runs sees the new state.
    enabledCalled_ = false;
    OnDisable();
  }
}

void Component::StartCoroutine(Routine routine) {
  Runtime::current().scheduler().Start(std::move(routine), life_.watch(), this);
}
void Component::StopAllCoroutines() {
  Runtime::current().scheduler().StopAll(this);
}

void Component::Invoke(std::function<void()> fn, float delaySeconds) {
  Runtime::current().scheduler().Invoke(std::move(fn), delaySeconds, 0.0, life_.watch(), this);
}

void Component::InvokeRepeating(std::function<void()> fn, float firstSeconds, float periodSeconds) {
  Runtime::current().scheduler().Invoke(std::move(fn), firstSeconds, periodSeconds, life_.watch(),
                                        this);
}

void Component::CancelInvoke() {
  Runtime::current().scheduler().CancelInvokes(this);
}

}  // namespace engine
