#pragma once
// Whether the transformer module is the supply of a calculation.

namespace velmo::engineering {

// The single zuded, trunk 0 or the zuded list is fed by the transformer module.
bool trafomodule_verbonden_een();
// Module 1 single zuded, 4 the trunk being shown, 5 the zuded list; 3 and 8 are never fed;
// any other module is a program error (reported) and gives false.
bool trafomodule_is_verbonden(int module);

// The zuded list is fed by the transformer module, as the calling thread sees it: the program's
// coupling, unless this thread holds the list apart (below). Every station calculation reads the
// list's coupling here, and so do the two above.
bool netwerk_verbonden();

// For its life, the calling thread sees the zuded list as not fed by the transformer module; the
// program's coupling, which the windows read, stays as it is. A list run calculates the station
// for the list alone this way on its own thread, writing nothing the windows read.
class NetwerkLosOpDezeDraad {
public:
    NetwerkLosOpDezeDraad();
    ~NetwerkLosOpDezeDraad();
    NetwerkLosOpDezeDraad(const NetwerkLosOpDezeDraad &) = delete;
    NetwerkLosOpDezeDraad &operator=(const NetwerkLosOpDezeDraad &) = delete;

private:
    bool vorige_;
};

} // namespace velmo::engineering
