#pragma once
// The apply flags of a load case's element loads by name: the steps that
// switch load cases of a frame model on and off (the lateral distribution
// run, the deck cantilever model and its combinations) find the trap and
// point forces of an element by the text their name holds.

#include <Kelvo/LoadForce.h>

namespace named_load_apply
{
// Sets the apply flag of every trap and point force whose name holds szName.
inline void SetNamedForcesApply(CLoadForce& load, const CString& szName, BOOL bApply)
{
	for (int i = 0; i < load.GetTrapForceSize(); ++i)
		if (load.GetTrapForce(i)->m_szName.Find(szName) >= 0)
			load.GetTrapForce(i)->m_bApply = bApply;
	for (int i = 0; i < load.GetPointForceSize(); ++i)
		if (load.GetPointForce(i)->m_szName.Find(szName) >= 0)
			load.GetPointForce(i)->m_bApply = bApply;
}

// Whether a trap or point force whose name holds szName is applied.
inline bool HasAppliedNamedForce(const CLoadForce& load, const CString& szName)
{
	for (int i = 0; i < load.GetTrapForceSize(); ++i)
		if (load.GetTrapForce(i)->m_szName.Find(szName) >= 0 && load.GetTrapForce(i)->m_bApply)
			return true;
	for (int i = 0; i < load.GetPointForceSize(); ++i)
		if (load.GetPointForce(i)->m_szName.Find(szName) >= 0 && load.GetPointForce(i)->m_bApply)
			return true;
	return false;
}
}  // namespace named_load_apply
