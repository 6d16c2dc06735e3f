#pragma once
#include <glm/glm.hpp>

// Where things stand on the farm, in world metres (+Y up, +Z north). The farmhouse faces south
// onto the yard; the barn stands to the west, the chicken coop to the east, the field and the
// pond to the south, the pasture to the south-east. Levels, shots and figures meet at these
// points, so they are named once here.
namespace content::gameplay::layout {

inline constexpr float kFenceHalfSize = 46.0f;  // the farm's fence is a square around the origin

// Farmhouse: 14 m wide (x), 10 m deep (z); the front wall faces -z. The main room is the west
// part, the children's room the east part behind a partition at local x = 1.
inline constexpr glm::vec3 kFarmhouse{0.0f, 0.0f, 22.0f};
inline constexpr glm::vec2 kHouseHalfSize{7.0f, 5.0f};
inline constexpr float kHouseWallHeight = 3.2f;
inline constexpr float kFrontDoorX = -2.5f;     // local centre of the front door gap
inline constexpr float kPartitionX = 1.0f;      // local x of the wall between the two rooms
inline constexpr float kPartitionDoorZ = 0.0f;  // local centre of its door gap (2 m wide)

// Beds, by the floor point under the middle of the mattress; the pillow end points +z.
inline constexpr glm::vec3 kMamaBed{-5.3f, 0.0f, 24.8f};
inline constexpr glm::vec3 kSonBed{3.0f, 0.0f, 25.0f};
inline constexpr glm::vec3 kDaughterBed{5.5f, 0.0f, 25.0f};
inline constexpr glm::vec3 kKitchenTable{-4.9f, 0.0f, 19.6f};

inline constexpr glm::vec3 kBarn{-27.0f, 0.0f, 2.0f};  // its doors face east (+x)
inline constexpr glm::vec3 kCoop{22.0f, 0.0f, 10.0f};  // its run opens west (-x)
inline constexpr glm::vec3 kField{8.0f, 0.0f, -22.0f};
inline constexpr glm::vec2 kFieldHalfSize{12.0f, 8.0f};
inline constexpr glm::vec3 kPond{-20.0f, 0.0f, -26.0f};
inline constexpr glm::vec3 kPasture{34.0f, 0.0f, -26.0f};
inline constexpr glm::vec3 kWell{9.0f, 0.0f, 9.0f};

}  // namespace content::gameplay::layout
