// Replacing the Bx of one kind of member by a new set: the input steps that
// move stiffeners, cross beams or splices hand the girder the new Bx and the
// girder merges them into its list, keeping the members linked.

#include "VelmoData/girder/PlateGirderApp.h"

#include "VelmoData/bridge/PlateBasicIndex.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr long kLinkSlots = LK_COUNT;

// A detached copy of a Bx: no girder and no list position, so creating and
// deleting it never touches a member's start position.
CPlateBasicIndex* DetachedCopy(const CPlateBasicIndex* pSrc)
{
	CPlateBasicIndex* p = new CPlateBasicIndex;
	p->CopyLinkVariable(pSrc);
	p->SetStation(pSrc->GetStation());
	p->SetAngle(pSrc->GetAngle());
	p->SetMatchCol(pSrc->GetMatchCol());
	p->SetShift(pSrc->IsShift());
	return p;
}

// Gives a detached Bx the links of another, keeping its own flags.
void TakeLinks(CPlateBasicIndex* pTo, const CPlateBasicIndex* pFrom)
{
	const uint64_t dwOwn = pTo->GetBxFlagState();
	pTo->CopyLinkVariable(pFrom);
	pTo->SetState(~dwOwn, FALSE);
	pTo->AddFlag(dwOwn);
}

using BxList = std::vector<CPlateBasicIndex*>;

void DeleteAll(BxList& v)
{
	for (CPlateBasicIndex* p : v)
		delete p;
	v.clear();
}
}  // namespace

void CPlateGirderApp::GetUsedFlagArrInPressBxList(CPtrArray& arr, uint64_t dwFlag)
{
	for (int b = 0; b < 64; ++b)
	{
		const uint64_t bit = uint64_t(1) << b;
		if ((dwFlag & bit) == 0)
			continue;
		INT_PTR i = 0;
		bool bHeld = false;
		for (; i < arr.GetSize(); ++i)
		{
			const uint64_t v = *static_cast<const uint64_t*>(arr.GetAt(i));
			if (v == bit)
			{
				bHeld = true;
				break;
			}
			if (v > bit)
				break;
		}
		if (!bHeld)
			arr.InsertAt(i, new uint64_t(bit));
	}
}

void CPlateGirderApp::PressBxList(const CPtrList& list, uint64_t dwMask, CDWordArray* pKeepLinks)
{
	BxList work;
	for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
		work.push_back(DetachedCopy(static_cast<const CPlateBasicIndex*>(list.GetNext(pos))));
	CPtrArray bits;
	if (dwMask != 0)
		GetUsedFlagArrInPressBxList(bits, dwMask);
	else
		for (const CPlateBasicIndex* p : work)
			GetUsedFlagArrInPressBxList(bits, p->GetBxFlagState());
	for (INT_PTR i = 0; i < bits.GetSize(); ++i)
	{
		const uint64_t bit = *static_cast<const uint64_t*>(bits.GetAt(i));
		CPtrList one;
		BxList taken, rest;
		for (CPlateBasicIndex* p : work)
			(p->IsState(bit) ? taken : rest).push_back(p);
		work.swap(rest);
		for (CPlateBasicIndex* p : taken)
			one.AddTail(p);
		PressBxListForOneFlag(one, bit, pKeepLinks);
		DeleteAll(taken);
	}
	DeleteAll(work);
	for (INT_PTR i = 0; i < bits.GetSize(); ++i)
		delete static_cast<uint64_t*>(bits.GetAt(i));
}

void CPlateGirderApp::PressBxListForOneFlag(const CPtrList& list, uint64_t dwBit, CDWordArray* pKeepLinks)
{
	BxList N;
	for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
		N.push_back(DetachedCopy(static_cast<const CPlateBasicIndex*>(list.GetNext(pos))));

	bool bMarked[kLinkSlots] = {};
	for (POSITION pos = GetPOSHead(); pos != NULL; pos = GetPOSNext(pos, 1))
	{
		const CPlateBasicIndex* pBx = GetBx(pos);
		if (!pBx->IsState(dwBit))
			continue;
		for (long k = 0; k < kLinkSlots; ++k)
			if (pBx->GetObjLinkSeq(k) >= 0)
				bMarked[k] = true;
	}
	if (pKeepLinks != NULL)
		for (INT_PTR i = 0; i < pKeepLinks->GetSize(); ++i)
			if (pKeepLinks->GetAt(i) < static_cast<DWORD>(kLinkSlots))
				bMarked[pKeepLinks->GetAt(i)] = false;

	// The old Bx of the bit: a Bx of that bit alone leaves the list; one
	// that carries other flags stays with the bit cleared and a detached
	// copy with only the bit stands for it.
	BxList O;
	for (POSITION pos = GetPOSHead(); pos != NULL;)
	{
		POSITION cur = pos;
		pos = GetPOSNext(pos, 1);
		CPlateBasicIndex* pBx = GetBx(cur);
		if (!pBx->IsState(dwBit))
			continue;
		CPlateBasicIndex* pOld = DetachedCopy(pBx);
		pOld->SetState(~dwBit, FALSE);
		O.push_back(pOld);
		if (pBx->GetBxFlagState() == dwBit)
		{
			m_BxList.RemoveAt(cur);
			delete pBx;
		}
		else
			pBx->SetState(dwBit, FALSE);
	}

	// New Bx at an old station take its place without taking its links by order.
	BxList M;
	for (auto it = O.begin(); it != O.end();)
	{
		auto hit = std::find_if(N.begin(), N.end(), [&](const CPlateBasicIndex* n) { return n->GetStation() == (*it)->GetStation(); });
		if (hit == N.end())
		{
			++it;
			continue;
		}
		M.push_back(*hit);
		N.erase(hit);
		delete *it;
		it = O.erase(it);
	}
	for (size_t k = 0; k < N.size() && k < O.size(); ++k)
		TakeLinks(N[k], O[k]);

	for (const CPlateBasicIndex* p : M)
		InsertBx(p);
	for (const CPlateBasicIndex* p : N)
		InsertBx(p);
	DeleteAll(O);
	DeleteAll(M);
	DeleteAll(N);
	// A Bx that gave up the bit keeps the link of its member (clearing a
	// flag does not release every kind), and a new Bx took all links of the
	// old one it replaces, also those of flags it does not carry.  Such a
	// link would hand the member to this Bx when the list is linked again
	// (on reopening), so it goes before the members are numbered anew.
	for (long k = 0; k < kLinkSlots && k < kLinkLists; ++k)
	{
		if (!bMarked[k])
			continue;
		const uint64_t dwKind = GetLinkFlagMask(k);
		for (POSITION pos = GetPOSHead(); pos != NULL; pos = GetPOSNext(pos, 1))
			if (CPlateBasicIndex* pBx = GetBx(pos); !pBx->IsState(dwKind) && pBx->GetObjLinkSeq(k) >= 0)
				pBx->SetObjLinkSeq(k, -1);
		SetLKPOS(k);
	}
}
