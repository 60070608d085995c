#pragma once
// Walking the elements of a frame model with their end joints.

#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>

// Calls fn(element, start joint, end joint) for each of the first nCount
// elements of the model whose two end joints exist, in element order; an
// element missing a joint is passed over.
template <class Fn>
void ForEachJointedElement(const CFEMManage& fem, long nCount, Fn&& fn)
{
	for (long e = 0; e < nCount; ++e)
	{
		const CElement* pE = fem.GetElement((WORD)e);
		const CJoint* pStt = fem.GetJoint(pE->m_nJStt);
		const CJoint* pEnd = fem.GetJoint(pE->m_nJEnd);
		if (pStt != nullptr && pEnd != nullptr)
			fn(pE, pStt, pEnd);
	}
}

// The same for every element of the model.
template <class Fn>
void ForEachJointedElement(const CFEMManage& fem, Fn&& fn)
{
	ForEachJointedElement(fem, fem.GetElementSize(), fn);
}
