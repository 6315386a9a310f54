#include "trunk/ui/size_list_typing.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>

namespace velmo::trunk {

namespace {

class MaatZoeken final : public QObject {
public:
    explicit MaatZoeken(QComboBox &lijst) : QObject(&lijst), lijst_(lijst)
    {
        setObjectName(QLatin1String(naam));
        lijst.installEventFilter(this);
    }
    static constexpr const char *naam = "maat_zoeken";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &lijst_ || event->type() != QEvent::KeyPress || lijst_.isEditable())
            return false;
        const auto *toets = static_cast<QKeyEvent *>(event);
        const QString tekst = toets->text();
        if (tekst.isEmpty() || !tekst.at(0).isPrint() || tekst.at(0).isSpace() ||
            (toets->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // Keys typed within the interval the list's own search takes form one search.
        if (!klok_.isValid() || klok_.elapsed() > QApplication::keyboardInputInterval())
            gezocht_.clear();
        klok_.start();
        gezocht_ += tekst;
        for (int i = 0; i < lijst_.count(); ++i)
            if (lijst_.itemText(i).trimmed().startsWith(gezocht_, Qt::CaseInsensitive)) {
                if (i != lijst_.currentIndex()) {
                    lijst_.setCurrentIndex(i);
                    Q_EMIT lijst_.activated(i);
                }
                break;
            }
        return true;
    }

private:
    QComboBox &lijst_;
    QString gezocht_;
    QElapsedTimer klok_;
};

} // namespace

void kies_maat_door_typen(QComboBox &lijst)
{
    // Once per list, however often its window fills its lists.
    if (!lijst.findChild<QObject *>(QLatin1String(MaatZoeken::naam), Qt::FindDirectChildrenOnly))
        new MaatZoeken(lijst);
}

} // namespace velmo::trunk
