#pragma once

#include <functional>

/// Calls `work(first, end)` for runs that together cover 0 to `count`, on several threads when there are at least twice
/// `leastPerThread` items. `work` must not throw, nor touch the scene. The threads are kept from call to call; a call
/// made within `work`, or while another thread's call runs, has its thread alone.
void ParallelFor(int count, int leastPerThread, const std::function<void(int first, int end)>& work);
