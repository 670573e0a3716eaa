#pragma once

namespace hw::platform {

// How long a registration's object lives: one per container, or a new one for each resolution.
enum class Lifetime { Singleton, Transient };

}  // namespace hw::platform
