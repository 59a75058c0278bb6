#pragma once

#include <functional>

/// Calls `work(first, end)` for runs that together cover 0 to `count`, on several threads when there are at least twice
/// `leastPerThread` items. `work` must not touch the scene. When it throws, the runs not yet begun are left out, and
/// the first exception is thrown once no thread is in `work` any more. The threads are kept from call to call; a call
/// made within `work`, or while another thread's call runs, has its thread alone.
void ParallelFor(int count, int leastPerThread, const std::function<void(int first, int end)>& work);
