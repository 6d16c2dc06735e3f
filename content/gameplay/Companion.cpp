/*
 * Hangs a new object under the holder whose Companion switches the shared thing on when enabled.
 */
#include "content/gameplay/Companion.h"

#include "engine/core/Scene.h"

namespace content::gameplay {

void Accompany(engine::GameObject& holder, engine::GameObject& shared) {
  engine::GameObject& link = holder.scene().Create(shared.name + "Companion", &holder);
  link.AddComponent<Companion>().target = &shared;
}

}  // namespace content::gameplay
