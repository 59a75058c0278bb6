#include "art/kit/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace art {
namespace {

/// One second-order section, in doubles so that the low corner stays exact at 44.1 kHz.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = std::exchange(x1, x);
    y2 = std::exchange(y1, y);
    return y;
  }
};

/// The head's boost of the highs: a shelf of +4 dB above about 1.7 kHz.
Biquad HighShelf(int sampleRate) {
  constexpr double kGainDecibels = 3.999843853973347, kHertz = 1681.974450955533, kQ = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * kHertz / sampleRate);
  const double vh = std::pow(10, kGainDecibels / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / kQ + k * k;
  return {(vh + vb * k / kQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kQ + k * k) / a0, 2 * (k * k - 1) / a0,
          (1 - k / kQ + k * k) / a0};
}

/// What the ear barely hears: a high-pass at about 38 Hz.
Biquad HighPass(int sampleRate) {
  constexpr double kHertz = 38.13547087602444, kQ = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * kHertz / sampleRate);
  const double a0 = 1 + k / kQ + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

double Lufs(double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); }

}  // namespace

float IntegratedLoudness(std::span<const float> samples, int sampleRate, bool loops) {
  const size_t block = sampleRate * 4 / 10, hop = block / 4, count = samples.size();
  if (count == 0) return -std::numeric_limits<float>::infinity();
  // A loop's blocks begin anywhere in it, and a loop is filtered twice round so that the filters have settled at its
  // join. Those of a sound that plays once lie within it, unless it is shorter than one.
  const size_t blocks = loops ? (count + hop - 1) / hop : count < block ? 1 : (count - block) / hop + 1;
  const size_t length = loops ? count : std::max(count, block);
  Biquad shelf = HighShelf(sampleRate), pass = HighPass(sampleRate);
  std::vector<double> power(length);
  for (int round = loops ? 2 : 1; round > 0; --round) {
    for (size_t i = 0; i < length; ++i) {
      const double weighted = pass(shelf(i < count ? samples[i] : 0));
      power[i] = weighted * weighted;
    }
  }
  std::vector<double> meanSquares;
  for (size_t first = 0; first < blocks * hop; first += hop) {
    double sum = 0;
    for (size_t i = first; i < first + block; ++i) sum += power[i % length];
    meanSquares.push_back(sum / block);
  }
  const auto gatedMean = [&](double gate) {
    double sum = 0;
    int above = 0;
    for (const double meanSquare : meanSquares) {
      if (Lufs(meanSquare) > gate) sum += meanSquare, ++above;
    }
    return above ? sum / above : 0;
  };
  constexpr double kAbsoluteGate = -70, kRelativeGate = -10;
  const double ungated = gatedMean(kAbsoluteGate);
  if (ungated == 0) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(Lufs(gatedMean(std::max(kAbsoluteGate, Lufs(ungated) + kRelativeGate))));
}

}  // namespace art
