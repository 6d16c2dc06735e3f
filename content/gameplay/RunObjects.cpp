/*
 * Fills the persistent scene with the long-lived managers. The player record is fetched first
 * because the game manager and the cloud profile are both given it.
 */
#include "content/gameplay/RunObjects.h"

#include "content/ads/AdManagerSettings.h"
#include "content/gameplay/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/ads/MonetizationManager.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameDataAsset.h"
#include "game/core/GameManager.h"
#include "game/online/OnStart.h"
#include "game/online/PlayFabManager.h"

namespace content::gameplay {

void MakeRunObjects(engine::Runtime& runtime) {
  const auto& record = runtime.service<game::GameDataAsset>().record();
  // The result is dropped because the call is made for its effect: the bank is there before a
  // scene's clip catalogue asks for its clips.
  runtime.service<SoundBank>();

  engine::Scene& lasting = runtime.persistentScene();
  lasting.Create("GameManager").AddComponent<game::GameManager>().GData = record;
  lasting.Create("PlayFabManager").AddComponent<game::PlayFabManager>().Gdata = record;
  lasting.Create("OnStart").AddComponent<game::OnStart>();
  content::ads::SetUpMonetizationManager(
      lasting.Create("MonetizationManager").AddComponent<game::MonetizationManager>(), runtime);
  game::SoundManager::Instance();
}

}  // namespace content::gameplay
