/*
 * Holds the innermost active fault plan in one atomic pointer. Each ScopedFileFaults sets the
 * pointer when constructed and restores the outer plan when destroyed, so plans must end in
 * reverse order. NextFileFault counts each call in the current plan and returns the first fault
 * that matches it.
 */
#include "platform/FileFaults.h"

namespace {

std::atomic<ScopedFileFaults*> activePlan{nullptr};

} // namespace

ScopedFileFaults::ScopedFileFaults(std::vector<FileFault> faults)
    : m_faults(std::move(faults)), m_previous(activePlan.load()) {
    // The plan is published only after m_faults is filled, so NextFileFault never sees a
    // half-built plan.
    activePlan.store(this);
}

ScopedFileFaults::~ScopedFileFaults() {
    activePlan.store(m_previous);
}

std::uint32_t ScopedFileFaults::Calls(FileOperation operation) const {
    return m_calls[static_cast<std::size_t>(operation)].load();
}

std::optional<FaultKind> NextFileFault(FileOperation operation) {
    ScopedFileFaults* plan = activePlan.load(std::memory_order_acquire);
    if (plan == nullptr) {
        return std::nullopt;
    }
    // The call is counted before matching, so calls that do not fail advance the count too.
    const std::uint32_t call = ++plan->m_calls[static_cast<std::size_t>(operation)];
    // When ranges overlap, the first matching fault in list order wins.
    for (const FileFault& fault : plan->m_faults) {
        const bool inRange =
            call >= fault.first && (fault.count == 0 || call - fault.first < fault.count);
        if (fault.operation == operation && inRange) {
            return fault.kind;
        }
    }
    return std::nullopt;
}
