#pragma once
// The engine's one random source. A small xoshiro128** generator seeded through splitmix64, so a seed
// gives the same stream on every platform; nothing here uses the standard distributions, whose
// results differ between implementations. Each app run starts from seed 0 unless InitState is called.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Scalar.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Random {
  public:
    // The generator's whole state, to save and restore a stream.
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static State state();
    static void SetState(const State& state);

    // Integers: [min, max), min when they are equal, and (max, min] when max < min. A draw is
    // min + raw % span (min - raw % span reversed), so a replaced source returning k gives min + k.
    // Floats (any non-integer argument): [min, max] with both ends reachable; reversed bounds work too.
    template <class A, class B>
    static math::Number<A, B> Range(A min, B max) {
        if constexpr (std::is_same_v<math::Number<A, B>, int>)
            return RangeInt(static_cast<int>(min), static_cast<int>(max));
        else
            return RangeFloat(static_cast<float>(min), static_cast<float>(max));
    }
    // Uniform in [0, 1], both ends included.
    static float value();
    // A point in the unit disc (edge included), uniform by area.
    static Vector2 insideUnitCircle();
    // A point in the unit ball (surface included), uniform by volume.
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion rotation();

    // Tests replace the raw 32-bit draws; the generator's state is left alone meanwhile.
    static void SetSource(std::function<std::uint32_t()> source);
    static void ResetSource();

  private:
    static int RangeInt(int min, int max);
    static float RangeFloat(float min, float max);
    static std::uint32_t Next();
};

}  // namespace engine
