#include "model/field_descriptor.h"

#include "model/short_text.h"

#include <QString>
#include <QStringList>

#include <cstring>

namespace velmo::model {

const FieldDescriptor* find_field(const RecordDescriptor& record, QStringView name)
{
    for (const FieldDescriptor& field : record.fields)
        if (name == QLatin1StringView(field.name))
            return &field;
    return nullptr;
}

QString element_text(const FieldDescriptor& field, const void* record, int flat)
{
    const void* p = field.element(record, flat);
    switch (field.type) {
    case FieldType::Integer: return QString::number(*static_cast<const std::int32_t*>(p));
    case FieldType::Double: return QString::number(*static_cast<const double*>(p), 'g', 17);
    case FieldType::Boolean: return *static_cast<const bool*>(p) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case FieldType::Byte: return QString::number(*static_cast<const std::uint8_t*>(p));
    case FieldType::Text: return *static_cast<const QString*>(p);
    case FieldType::ShortText:
        // Every ShortText<N> holds just its QString, so the layout is the same for all N.
        return static_cast<const ShortText<1>*>(p)->text();
    case FieldType::Record: return QStringLiteral("{%1}").arg(QLatin1StringView(field.nested().name));
    }
    return {};
}

namespace {

QString index_suffix(const FieldDescriptor& field, int flat)
{
    switch (field.dimensions()) {
    case 0: return {};
    case 1: return QStringLiteral("[%1]").arg(field.low[0] + flat);
    default:
        return QStringLiteral("[%1][%2]").arg(field.low[0] + flat / field.count[1]).arg(field.low[1] + flat % field.count[1]);
    }
}

void collect_differences(const RecordDescriptor& record, const void* a, const void* b, const QString& prefix,
                         QStringList& out)
{
    for (const FieldDescriptor& field : record.fields) {
        for (int i = 0; i < field.element_count(); ++i) {
            const QString path = prefix + QLatin1StringView(field.name) + index_suffix(field, i);
            if (field.type == FieldType::Record) {
                collect_differences(field.nested(), field.element(a, i), field.element(b, i), path + u'.', out);
                continue;
            }
            const void* pa = field.element(a, i);
            const void* pb = field.element(b, i);
            bool same = false;
            switch (field.type) {
            case FieldType::Text: same = *static_cast<const QString*>(pa) == *static_cast<const QString*>(pb); break;
            case FieldType::ShortText:
                same = static_cast<const ShortText<1>*>(pa)->text() == static_cast<const ShortText<1>*>(pb)->text();
                break;
            default: same = std::memcmp(pa, pb, field.element_size) == 0; break;
            }
            if (!same)
                out << path;
        }
    }
}

}  // namespace

QStringList differing_fields(const RecordDescriptor& record, const void* a, const void* b)
{
    QStringList out;
    collect_differences(record, a, b, QString(), out);
    return out;
}

bool same_field_values(const RecordDescriptor& record, const void* a, const void* b, const std::vector<bool>* except)
{
    for (std::size_t place = 0; place < record.fields.size(); ++place) {
        if (except != nullptr && (*except)[place])
            continue;
        const FieldDescriptor& field = record.fields[place];
        const int n = field.element_count();
        switch (field.type) {
        case FieldType::Text:
        case FieldType::ShortText:
            // A short text holds nothing but its QString.
            for (int i = 0; i < n; ++i)
                if (*static_cast<const QString*>(field.element(a, i)) != *static_cast<const QString*>(field.element(b, i)))
                    return false;
            break;
        case FieldType::Record:
            for (int i = 0; i < n; ++i)
                if (!same_field_values(field.nested(), field.element(a, i), field.element(b, i)))
                    return false;
            break;
        default:
            // Numbers and flags, their elements side by side.
            if (std::memcmp(field.element(a, 0), field.element(b, 0), std::size_t(n) * field.element_size) != 0)
                return false;
            break;
        }
    }
    return true;
}

}  // namespace velmo::model
