#pragma once

#include "platform/dataset/field.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace dataset {

/// Rows held compactly, in order: each row is one block of bytes with a tag per value and only
/// the bytes each value needs (a whole number 4, a double 8, a text its UTF-8 and its length),
/// so a list of many rows takes little more memory than its values. Rows are read and written
/// whole as Row; doubles keep every bit (-0.0, subnormals).
class RowTable {
public:
    RowTable() = default;
    /// The rows, in their order (a vector of rows converts where a table is asked for).
    RowTable(const std::vector<Row>& rows);
    RowTable(std::initializer_list<Row> rows) : RowTable(std::vector<Row>(rows)) {}

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    /// Row `row` (from 0) with one value per field.
    Row operator[](std::size_t row) const;
    /// The value of one field of one row; empty past the row's last value.
    Value value(std::size_t row, std::size_t field) const;

    void push_back(const Row& row);
    /// Row `row` becomes `values`.
    void assign(std::size_t row, const Row& values);
    void erase(std::size_t row);
    void clear() { rows_.clear(); }
    void reserve(std::size_t rows) { rows_.reserve(rows); }

    /// Every row as a vector of rows.
    operator std::vector<Row>() const;
    /// Same rows, compared value by value as rows compare.
    friend bool operator==(const RowTable& a, const RowTable& b);

    /// Walks the rows, giving each as a Row.
    class Iterator {
    public:
        Iterator(const RowTable& table, std::size_t row) : table_(&table), row_(row) {}
        Row operator*() const { return (*table_)[row_]; }
        Iterator& operator++() {
            ++row_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return row_ == other.row_; }

    private:
        const RowTable* table_;
        std::size_t row_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

private:
    std::vector<std::string> rows_;
};

} // namespace dataset
