/*
 * Keeps a list of active orders and pushes each change to subjects that watchers subscribe to. The
 * list is changed first, then the add or remove event goes out, then the new count, so a watcher
 * that reads the collection sees it already updated. Lookups by Guid scan from the front and take
 * the first match.
 */
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "farm/orders/crops/pool/OrderData.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Unit.h"

namespace hw::farm {

// The orders of one pool on offer, in the order they were added, telling its watchers of every add,
// removal and reset as it happens.
class ActiveOrdersCollection {
  public:
    const std::vector<ActiveOrderData>& Items() const { return items_; }
    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    // The index is not checked, so it must be below Count().
    const ActiveOrderData& operator[](std::size_t index) const { return items_[index]; }
    bool Contains(const std::string& guid) const { return IndexOf(guid) < items_.size(); }

    void Add(ActiveOrderData order) {
        // The list gets a copy and the event sends the parameter, so a watcher that changes the
        // list cannot invalidate the order being announced.
        items_.push_back(order);
        onAdd_.OnNext(order);
        onCountChanged_.OnNext(static_cast<int>(items_.size()));
    }
    // The first order with that Guid; false when there is none.
    bool Remove(const std::string& guid) {
        const std::size_t index = IndexOf(guid);
        if (index >= items_.size()) return false;
        RemoveAt(index);
        return true;
    }
    void RemoveAt(std::size_t index) {
        // The order is copied out before the erase, because watchers receive it after it has left
        // the list. The index must be below Count().
        ActiveOrderData removed = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        onRemove_.OnNext(removed);
        onCountChanged_.OnNext(static_cast<int>(items_.size()));
    }
    void Clear() {
        // The reset event goes out even for an empty list, but the count event only when the count
        // really changed.
        const bool hadItems = !items_.empty();
        items_.clear();
        onReset_.OnNext();
        if (hadItems) onCountChanged_.OnNext(0);
    }

    platform::Observable<ActiveOrderData> ObserveAdd() const { return onAdd_; }
    platform::Observable<ActiveOrderData> ObserveRemove() const { return onRemove_; }
    platform::Observable<platform::Unit> ObserveReset() const { return onReset_; }
    platform::Observable<int> ObserveCountChanged() const { return onCountChanged_; }
    void Dispose() {
        // Completing the subjects ends the streams for their watchers; the orders themselves stay
        // in the list.
        onAdd_.OnCompleted();
        onRemove_.OnCompleted();
        onReset_.OnCompleted();
        onCountChanged_.OnCompleted();
    }

  private:
    std::size_t IndexOf(const std::string& guid) const {
        // The size of the list stands for "not found", which is why callers compare the result
        // with it.
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].Guid() == guid) return i;
        return items_.size();
    }

    std::vector<ActiveOrderData> items_;
    platform::Subject<ActiveOrderData> onAdd_;
    platform::Subject<ActiveOrderData> onRemove_;
    platform::Subject<platform::Unit> onReset_;
    platform::Subject<int> onCountChanged_;
};

}  // namespace hw::farm
