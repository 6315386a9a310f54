#pragma once
// The trunk window opened on a trunk zuded the list feeds: from a row linked to it (its
// transfer) and from the row's trunk link.
#include <QString>

namespace velmo::trunk {
class Tvelmou4_form;
}

namespace velmo::list {

// Trunk `nummer` shown in the trunk window, its supply button hidden (the list gives the trunk
// its supply) and the link label showing `label`; the window is not shown yet.
trunk::Tvelmou4_form &stamvelmo_venster_voor_lijst(int nummer, const QString &label);

} // namespace velmo::list
