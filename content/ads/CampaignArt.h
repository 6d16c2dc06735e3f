#pragma once
#include <memory>

#include "engine/ui/Sprite.h"

// Pictures of the cross-promotion campaign, drawn by code.
namespace content::ads {

// The campaign picture the default configuration points at: a farm at sunset with a red barn and
// a tractor, 512 × 256.
std::shared_ptr<const engine::Sprite> CampaignPicture();

// What the panel shows until (or unless) the campaign picture arrives: a plain striped card.
std::shared_ptr<const engine::Sprite> TemplatePicture();

}  // namespace content::ads
