// A description of every field of a record: name, type and place, for the definition-file
// reader, the project files and test diffs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <QtContainerFwd>

class QString;
class QStringView;

namespace velmo::model {

enum class FieldType : std::uint8_t { Integer, Double, Boolean, Byte, Text, ShortText, Record };

struct RecordDescriptor;

struct FieldDescriptor {
    const char* name;
    FieldType type;
    int low[2];    // first index of each dimension (arrays only)
    int count[2];  // elements of each dimension; 1 and 1 for a plain field
    int capacity;  // characters of a ShortText, else 0
    std::size_t element_size;
    const RecordDescriptor& (*nested)();  // the element's record (FieldType::Record only)
    void* (*first_element)(void* record);

    int dimensions() const { return count[1] > 1 || low[1] != 0 ? 2 : (count[0] > 1 || low[0] != 0 ? 1 : 0); }
    int element_count() const { return count[0] * count[1]; }
    // Element `flat` (0 .. element_count() - 1) of this field in `record`.
    void* element(void* record, int flat) const
    {
        return static_cast<char*>(first_element(record)) + flat * element_size;
    }
    const void* element(const void* record, int flat) const { return element(const_cast<void*>(record), flat); }
};

struct RecordDescriptor {
    const char* name;
    std::size_t size;
    std::span<const FieldDescriptor> fields;
};

// The field table of record type R (declared for every record in model/record_fields.h).
template <class R>
const RecordDescriptor& describe();

const FieldDescriptor* find_field(const RecordDescriptor& record, QStringView name);

// The value of one element as text ("TRUE"/"FALSE" for booleans, shortest round-trip for doubles).
QString element_text(const FieldDescriptor& field, const void* record, int flat);

// Paths ("wizard_naast_elkaar.belasting[3]") of every element that differs between a and b.
QStringList differing_fields(const RecordDescriptor& record, const void* a, const void* b);

// Every field of two records of one type holds the same value: numbers and flags bit for bit,
// texts by their characters, nested records field by field; the top-level fields marked in
// `except` (by their place in the table) aside.
bool same_field_values(const RecordDescriptor& record, const void* a, const void* b,
                       const std::vector<bool>* except = nullptr);

}  // namespace velmo::model
