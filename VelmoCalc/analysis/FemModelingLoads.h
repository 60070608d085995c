#pragma once
// Load cases of the girder frame models as the dead-load and moving-load
// builders open and fill them.

#include <Kelvo/FEMManage.h>

#include <mfc/String.h>

namespace fem_loads
{
// Opens load case n of the model under its name and comment.
inline void NewCase(CFEMManage* pFEM, long n, const CString& szName, const CString& szComment)
{
	pFEM->MakeElementLoadForce((int)n + 1);
	pFEM->m_szLCName.SetAtGrow(n, szName);
	pFEM->m_szLCComment.SetAtGrow(n, szComment);
}

// A load over the whole element in case n, a at its start and b at its end,
// in the element's own axes; nothing on an element or case the model lacks.
inline void WholeElementLoad(CFEMManage* pFEM, long nElem, long n, const CVector& a, const CVector& b,
                             const CString& szLabel = "")
{
	CElement* pElem = pFEM->GetElement((WORD)nElem);
	if (CLoadForce* p = pElem ? pElem->GetLoadForce(n) : nullptr)
		p->SetLoadForce(0.0, 1.0, a, b, CVector(), CVector(), szLabel, CVector(), 1, 0, "", 1);
}
}  // namespace fem_loads
