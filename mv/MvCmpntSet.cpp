/*
 * Compares components by id, so MvCmpntSet keeps creation order.
 */
#include "mv/MvCmpntSet.h"

#include "mv/MV_Component.h"

namespace _KORRIN_ {

bool MvCmpnt_LessById::operator()(MV_Component* A, MV_Component* B) const { return A->GetId() < B->GetId(); }

}  // namespace _KORRIN_
