// The big records define their constructors, assignments and destructor once, out of line. Such
// a constructor no longer zero-fills the storage before it runs, as value-initialising an
// aggregate did, so a member without an initialiser would start as whatever the memory held;
// and a copy or move must still carry every field.
#include "model/definition_globals.h"
#include "model/field_descriptor.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/record_fields.h"
#include "model/shared_text.h"
#include "model/short_text.h"
#include "model/trunk_records.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace velmo::model {
namespace {

// Storage for one R, every byte set to `fill`; the record built in it is destroyed with it.
template <class R>
class Storage {
public:
    explicit Storage(unsigned char fill) : bytes_(::operator new(sizeof(R))) { std::memset(bytes_, fill, sizeof(R)); }
    ~Storage()
    {
        if (built_)
            record().~R();
        ::operator delete(bytes_);
    }
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // As "R x;" builds it.
    R& build_default()
    {
        built_ = true;
        return *new (bytes_) R;
    }
    // As "R{}" or "R{other}" builds it.
    template <class... Args>
    R& build(Args&&... args)
    {
        built_ = true;
        return *new (bytes_) R{std::forward<Args>(args)...};
    }
private:
    R& record() { return *std::launder(static_cast<R*>(bytes_)); }

    void* bytes_;
    bool built_ = false;
};

// Gives every element of `record` a value other than its initial one (the texts left as they
// are without `texts`).
void change_every_element(const RecordDescriptor& descriptor, void* record, bool texts = true)
{
    for (const FieldDescriptor& field : descriptor.fields) {
        for (int i = 0; i < field.element_count(); ++i) {
            void* element = field.element(record, i);
            switch (field.type) {
            case FieldType::Integer: *static_cast<std::int32_t*>(element) += 1000 + i; break;
            case FieldType::Double: *static_cast<double*>(element) += 0.25 + i; break;
            case FieldType::Boolean: *static_cast<bool*>(element) = !*static_cast<bool*>(element); break;
            case FieldType::Byte: *static_cast<std::uint8_t*>(element) += 1; break;
            case FieldType::Text:
                if (texts)
                    *static_cast<QString*>(element) += QStringLiteral("#%1").arg(i);
                break;
            // Every ShortText holds one QString; one character fits any capacity.
            case FieldType::ShortText:
                if (texts)
                    *static_cast<ShortText<1>*>(element) = QStringLiteral("#");
                break;
            case FieldType::Record: change_every_element(field.nested(), element, texts); break;
            }
        }
    }
}

// The paths of the texts of `a` that are not the very texts of `b` (the same data, not only
// the same characters).
QStringList texts_not_shared(const RecordDescriptor& descriptor, const void* a, const void* b, const QString& prefix = {})
{
    QStringList out;
    for (const FieldDescriptor& field : descriptor.fields) {
        for (int i = 0; i < field.element_count(); ++i) {
            const QString path = prefix + QLatin1String(field.name) + QStringLiteral("[%1]").arg(i);
            const void* x = field.element(a, i);
            const void* y = field.element(b, i);
            if (field.type == FieldType::Text && !same_text(*static_cast<const QString*>(x), *static_cast<const QString*>(y)))
                out << path;
            else if (field.type == FieldType::Record)
                out << texts_not_shared(field.nested(), x, y, path + QLatin1Char('.'));
        }
    }
    return out;
}

// The fields in which a and b differ, readable in a failure.
template <class R>
std::string fields_differing(const R& a, const R& b)
{
    return differing_fields(describe<R>(), &a, &b).join(QStringLiteral(", ")).toStdString();
}

template <class R>
class RecordConstruction : public ::testing::Test {};

using OutOfLineRecords = ::testing::Types<lijst1, lijst2, lijst5, lijst41, lijst21, DefinitionGlobals, UserZudedType>;
TYPED_TEST_SUITE(RecordConstruction, OutOfLineRecords);

TYPED_TEST(RecordConstruction, StartsWithItsInitialValuesWhateverTheMemoryHeld)
{
    Storage<TypeParam> zeroed(0x00), dirty(0xA5), braced(0xA5);
    const TypeParam& clean = zeroed.build();
    EXPECT_EQ(fields_differing(clean, dirty.build_default()), "");
    EXPECT_EQ(fields_differing(clean, braced.build()), "");
}

TYPED_TEST(RecordConstruction, CopiesAndMovesCarryEveryField)
{
    const RecordDescriptor& descriptor = describe<TypeParam>();
    const auto initial = std::make_unique<TypeParam>();
    const auto original = std::make_unique<TypeParam>();
    change_every_element(descriptor, original.get());
    ASSERT_NE(fields_differing(*initial, *original), "");

    Storage<TypeParam> copied(0xA5);
    EXPECT_EQ(fields_differing(*original, copied.build(*original)), "");

    auto assigned = std::make_unique<TypeParam>();
    *assigned = *original;
    EXPECT_EQ(fields_differing(*original, *assigned), "");

    Storage<TypeParam> moved(0xA5);
    TypeParam& moved_to = moved.build(std::move(*assigned));
    EXPECT_EQ(fields_differing(*original, moved_to), "");

    auto move_assigned = std::make_unique<TypeParam>();
    *move_assigned = std::move(moved_to);
    EXPECT_EQ(fields_differing(*original, *move_assigned), "");
}

// A copy assignment may leave alone a text the target already shares, and only that: over a
// target that shares every text of the source and differs in every other field, and over one
// that differs everywhere, it carries every field and leaves the target with the source's texts.
TYPED_TEST(RecordConstruction, AssignmentOverSharedTextsCarriesEveryField)
{
    const RecordDescriptor& descriptor = describe<TypeParam>();
    const auto original = std::make_unique<TypeParam>();
    change_every_element(descriptor, original.get());

    for (const bool texts_differ : {false, true}) {
        SCOPED_TRACE(texts_differ ? "every field differs" : "every text shared");
        auto target = std::make_unique<TypeParam>(*original);
        change_every_element(descriptor, target.get(), texts_differ);
        ASSERT_NE(fields_differing(*original, *target), "");
        *target = *original;
        EXPECT_EQ(fields_differing(*original, *target), "");
        EXPECT_EQ(texts_not_shared(descriptor, target.get(), original.get()).join(QStringLiteral(", ")).toStdString(), "");
    }
}

}  // namespace
}  // namespace velmo::model
