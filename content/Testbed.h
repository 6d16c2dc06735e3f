#pragma once

namespace engine {
class Scene;
}

namespace content {

// "Testbed": a walled yard with a player, a self-driving car and a radio, for world tests.
void BuildTestbed(engine::Scene& scene);

}  // namespace content
