/*
 * Keeps one process-wide count of integrand evaluations; relaxed atomics suffice because the count
 * is only added to and read.
 */
#include "core/evaluation_count.h"

#include <atomic>

namespace zmt::core {
namespace {
std::atomic<std::uint64_t> evaluations{0};
}  // namespace

std::uint64_t integrand_evaluations() { return evaluations.load(std::memory_order_relaxed); }

void add_integrand_evaluations(std::uint64_t count) { evaluations.fetch_add(count, std::memory_order_relaxed); }

}  // namespace zmt::core
