// An array with Pascal index bounds [Low..High] whose rows cost nothing until written.
#pragma once

#include "model/checked_array.h"
#include "platform/worker_scope.h"

#include <memory>
#include <utility>
#include <vector>

namespace velmo::model {

// Every row reads as one shared record (the record type's defaults, or what fill() gave)
// until it is first reached through a non-const reference: then the row is created as a copy
// of that record. Read through a const reference (std::as_const) where a row may never have
// been written, so that the read does not create it. A row, once created, keeps its address
// until fill() or the array is assigned.
//
// An index outside [Low..High] is reported as PArray reports it.
template <class T, int Low, int High>
class SparseArray {
    static_assert(High >= Low, "empty index range");

public:
    static constexpr int low = Low;
    static constexpr int high = High;
    static constexpr int count = High - Low + 1;

    static constexpr bool contains(long index) { return index >= Low && index <= High; }

    SparseArray() = default;
    SparseArray(const SparseArray& other) : shared_(other.shared_) { copy_rows(other); }
    SparseArray(SparseArray&&) noexcept = default;
    SparseArray& operator=(const SparseArray& other)
    {
        if (this != &other) {
            shared_ = other.shared_;
            rows_.clear();
            copy_rows(other);
        }
        return *this;
    }
    SparseArray& operator=(SparseArray&&) noexcept = default;

    // The row, or the shared record while the row was never written.
    const T& operator[](long index) const
    {
        if (!contains(index))
            return out_of_range(index);
        const T* row = written(index);
        return row ? *row : unwritten();
    }

    // The row, created from the shared record when this is its first write.
    T& operator[](long index)
    {
        if (!contains(index))
            return out_of_range(index);
        if (rows_.empty() || !rows_[index - Low]) {
            // A pool thread makes no row that other threads read: it works on a copy of its
            // own and is told it wanted to, so that its work is done again in order.
            if (platform::in_pool_worker() && platform::refuse_on_worker()) {
                static thread_local T copy{};
                copy = unwritten();
                return copy;
            }
        }
        if (rows_.empty())
            rows_.resize(count);
        std::unique_ptr<T>& row = rows_[index - Low];
        if (!row)
            row = std::make_unique<T>(unwritten());
        return *row;
    }

    // The record that every row not yet written reads as.
    const T& unwritten() const { return shared_ ? *shared_ : type_default(); }

    bool is_written(long index) const { return contains(index) && written(index) != nullptr; }

    // The number of rows that hold a record of their own.
    int written_rows() const
    {
        int n = 0;
        for (const auto& row : rows_)
            n += row != nullptr;
        return n;
    }

    // The rows not written yet read as `value` from now on; the written rows keep theirs.
    void set_unwritten(const T& value) { shared_ = std::make_shared<const T>(value); }

    // Every row reads as `value` from now on; the rows written so far are dropped.
    void fill(const T& value)
    {
        shared_ = std::make_shared<const T>(value);
        rows_.clear();
    }

    // Applies `change` to every row, as a loop over all indices would, at the cost of the rows
    // written so far: `change` must depend on nothing but the record it is given.
    template <class F>
    void for_each_row(F&& change)
    {
        for (auto& row : rows_)
            if (row)
                change(*row);
        change_unwritten(change);
    }

    // As for_each_row, over the rows first..last (clipped to the bounds). The rows outside
    // that range that were not written yet are written first, so that they keep their value.
    template <class F>
    void for_each_row(long first, long last, F&& change)
    {
        first = first < Low ? Low : first;
        last = last > High ? High : last;
        if (first > last)
            return;
        if (last - first + 1 <= count / 2) {
            for (long i = first; i <= last; ++i)
                change((*this)[i]);
            return;
        }
        for (long i = Low; i <= High; ++i)
            if (i < first || i > last)
                (void)(*this)[i];
        for (long i = first; i <= last; ++i)
            if (T* row = written(i))
                change(*row);
        change_unwritten(change);
    }

    // Calls `visit(index)` for every row written so far, in index order.
    template <class F>
    void for_each_written(F&& visit) const
    {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i])
                visit(static_cast<long>(i) + Low);
    }

private:
    static const T& type_default()
    {
        static const T record{};
        return record;
    }

    T* written(long index) const { return rows_.empty() ? nullptr : rows_[index - Low].get(); }

    template <class F>
    void change_unwritten(F& change)
    {
        T record = unwritten();
        change(record);
        set_unwritten(record);
    }

    void copy_rows(const SparseArray& other)
    {
        if (other.rows_.empty())
            return;
        rows_.resize(count);
        for (std::size_t i = 0; i < other.rows_.size(); ++i)
            if (other.rows_[i])
                rows_[i] = std::make_unique<T>(*other.rows_[i]);
    }

    static T& out_of_range(long index)
    {
        detail::report_index_out_of_range(index, Low, High);
        static thread_local T scratch{};
        scratch = T{};
        return scratch;
    }

    std::shared_ptr<const T> shared_;        // null: the record type's defaults
    std::vector<std::unique_ptr<T>> rows_;  // empty until the first write, then one slot per row
};

// Applies `change(a_row, b_row)` to every pair of rows with the same index in first..last
// (clipped to the bounds), as a loop over those indices of two arrays would, at the cost of
// the rows written in either. `change` must depend on nothing but the two records it is given.
template <class A, class B, int Low, int High, class F>
void for_each_row_pair(SparseArray<A, Low, High>& a, SparseArray<B, Low, High>& b, long first, long last, F&& change)
{
    first = first < Low ? Low : first;
    last = last > High ? High : last;
    if (first > last)
        return;
    if (last - first + 1 <= SparseArray<A, Low, High>::count / 2) {
        for (long i = first; i <= last; ++i)
            change(a[i], b[i]);
        return;
    }
    // The rows outside the range keep their values: they get records of their own first.
    for (long i = Low; i <= High; ++i)
        if (i < first || i > last) {
            (void)a[i];
            (void)b[i];
        }
    std::vector<long> rows;
    for (long i = first; i <= last; ++i)
        if (a.is_written(i) || b.is_written(i))
            rows.push_back(i);
    for (long i : rows)
        change(a[i], b[i]);
    // Every row written in either array now has a record of its own in both: only the
    // records of the unwritten rows are left to change.
    A shared_a = a.unwritten();
    B shared_b = b.unwritten();
    change(shared_a, shared_b);
    a.set_unwritten(shared_a);
    b.set_unwritten(shared_b);
}

template <class A, class B, int Low, int High, class F>
void for_each_row_pair(SparseArray<A, Low, High>& a, SparseArray<B, Low, High>& b, F&& change)
{
    for_each_row_pair(a, b, Low, High, change);
}

}  // namespace velmo::model
