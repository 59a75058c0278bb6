#pragma once

#include <functional>

/// Calls `work(first, end)` for runs that together cover 0 to `count`, on several threads when there are at least twice
/// `leastPerThread` items. `work` must not throw, nor touch the scene.
void ParallelFor(int count, int leastPerThread, const std::function<void(int first, int end)>& work);
