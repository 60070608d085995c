#include "VelmoData/girder/PlateGirder.h"

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/PlateBxFinder.h"
#include "VelmoData/crossmember/Bracing.h"
#include "VelmoData/crossmember/HBracingGusset.h"
#include "VelmoData/crossmember/PlateFactChain.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/crossmember/VStiff.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/JackupStiff.h"
#include "VelmoData/girder/OwnedArray.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "VelmoData/girder/PlateSangSeDo.h"
#include "VelmoData/girder/PlateSplice.h"
#include "VelmoData/girder/RangePress.h"
#include "VelmoData/girder/WebHStiff.h"

#include <algorithm>

namespace
{
template <class T>
CPlateBxObject* NewMember()
{
	return new T;
}

// Writes a member list: count, then each element's own archive.
void StoreList(CArchive& ar, CPlateBxObjArray& arr)
{
	ar << static_cast<int>(arr.GetSize());
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		arr.GetAt(i)->Serialize(ar);
}

int ReadListCount(CArchive& ar)
{
	int n = 0;
	ar >> n;
	ar.CheckCount(n, CPlateGirder::kMaxMembers);
	return n;
}
}  // namespace

// ---------------------------------------------------------------- Bx list

CPlateBasicIndex* CPlateBxList::RemoveHead()
{
	const auto r = Base::RemoveHead();
	CPlateBasicIndex::NoteEdit();
	return r;
}

CPlateBasicIndex* CPlateBxList::RemoveTail()
{
	const auto r = Base::RemoveTail();
	CPlateBasicIndex::NoteEdit();
	return r;
}

POSITION CPlateBxList::AddHead(CPlateBasicIndex* pBx)
{
	const auto r = Base::AddHead(pBx);
	CPlateBasicIndex::NoteEdit();
	return r;
}

POSITION CPlateBxList::AddTail(CPlateBasicIndex* pBx)
{
	const auto r = Base::AddTail(pBx);
	CPlateBasicIndex::NoteEdit();
	return r;
}

void CPlateBxList::SetAt(POSITION pos, CPlateBasicIndex* pBx)
{
	Base::SetAt(pos, pBx);
	CPlateBasicIndex::NoteEdit();
}

POSITION CPlateBxList::InsertBefore(POSITION pos, CPlateBasicIndex* pBx)
{
	const auto r = Base::InsertBefore(pos, pBx);
	CPlateBasicIndex::NoteEdit();
	return r;
}

POSITION CPlateBxList::InsertAfter(POSITION pos, CPlateBasicIndex* pBx)
{
	const auto r = Base::InsertAfter(pos, pBx);
	CPlateBasicIndex::NoteEdit();
	return r;
}

void CPlateBxList::RemoveAt(POSITION pos)
{
	Base::RemoveAt(pos);
	CPlateBasicIndex::NoteEdit();
}

void CPlateBxList::RemoveAll()
{
	Base::RemoveAll();
	CPlateBasicIndex::NoteEdit();
}

// ---------------------------------------------------------------- girder

CPlateGirder::CPlateGirder()
	: m_pBridge(NULL), m_pLine(NULL), m_nEleLevel(0), m_pRangePress(NULL), m_pLeft(NULL), m_pRight(NULL),
	  m_pSangse(NULL), m_dGirderCenter(0.0), m_nLineNum(0), m_nStiffSide(0)
{
	for (double& d : m_dHeightOnJijum)
		d = 0.0;
}

CPlateGirder::CPlateGirder(CDararIzidur* pBridge, CLineInfo* pLine, CPlateGirderApp* pLeft)
	: m_pBridge(pBridge), m_pLine(pLine), m_nEleLevel(0), m_pRangePress(new CRangePress), m_pLeft(pLeft),
	  m_pRight(NULL), m_pSangse(NULL), m_dGirderCenter(0.0), m_nLineNum(0), m_nStiffSide(0)
{
	// The detail record points at the full girder; CPlateGirderApp creates it
	// once this part is built (it is not a CPlateGirderApp yet here).
	for (double& d : m_dHeightOnJijum)
		d = 0.0;
}

CPlateGirder::~CPlateGirder()
{
	DeleteContents();
}

void CPlateGirder::DeleteContents()
{
	DeleteMembers(m_SpliceArr);
	DeleteMembers(m_JackupArr);
	DeleteMembers(m_WebHStiffArr);
	for (CPlateBxObjArray& arr : m_FactChainArr)
		DeleteMembers(arr);
	ResizeCamber(0);
	DeleteMembers(m_BracingArr);
	DeleteMembers(m_VStiffSectionArr);
	DeleteMembers(m_CrossSectionArr);
	DeleteMembers(m_HGussetArr);
	DeleteMembers(m_JiJumStiffArr);
	DeleteBxList();
	delete m_pRangePress;
	m_pRangePress = NULL;
	delete m_pSangse;
	m_pSangse = NULL;
}

void CPlateGirder::ResizeList(CPlateBxObjArray& arr, long n, CPlateBxObject* (*pfnNew)())
{
	ResizeOwned(arr, n, pfnNew);
}

void CPlateGirder::ResizeCamber(long n)
{
	ResizeOwned(m_CamberArr, n, [] { return new CCamber; });
}

CCamber* CPlateGirder::GetCamberByNode(long n) const
{
	return n >= 0 && n < m_CamberArr.GetSize() ? m_CamberArr.GetAt(n) : NULL;
}

namespace
{
template <class T>
T* EntryOf(const CPlateBxObjArray& arr, long n)
{
	return n >= 0 && n < arr.GetSize() ? static_cast<T*>(arr.GetAt(n)) : NULL;
}
}  // namespace

CBracing* CPlateGirder::GetBracingInTotal(long n) const
{
	return EntryOf<CBracing>(m_BracingArr, n);
}

CHBracingGusset* CPlateGirder::GetHBracingGussetInTotal(long n) const
{
	return EntryOf<CHBracingGusset>(m_HGussetArr, n);
}

CPlateSplice* CPlateGirder::GetSpliceInTotal(long n) const
{
	return EntryOf<CPlateSplice>(m_SpliceArr, n);
}

void CPlateGirder::DeleteMembers(CPlateBxObjArray& arr)
{
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		delete arr.GetAt(i);
	arr.RemoveAll();
}

void CPlateGirder::DeleteBxList()
{
	// A Bx releases its links when deleted; the member lists go first.
	while (!m_BxList.IsEmpty())
		delete m_BxList.RemoveHead();
}

CPlateGirderApp* CPlateGirder::Self()
{
	return static_cast<CPlateGirderApp*>(this);
}

CDararIzidurApp* CPlateGirder::GetBridgeApp() const
{
	return dynamic_cast<CDararIzidurApp*>(m_pBridge);
}

CPlateBxObjArray* CPlateGirder::GetLKArr(long nKind) const
{
	CPlateGirder* p = const_cast<CPlateGirder*>(this);
	switch (nKind)
	{
	case LK_FACTCHAIN_UPPER: return &p->m_FactChainArr[0];
	case LK_FACTCHAIN_LOWER: return &p->m_FactChainArr[1];
	case LK_FACTCHAIN_LEFT: return &p->m_FactChainArr[2];
	case LK_VSTIFF: return &p->m_VStiffSectionArr;
	case LK_SPLICE: return &p->m_SpliceArr;
	case LK_JACKUP: return &p->m_JackupArr;
	case LK_BRACING: return &p->m_BracingArr;
	case LK_HBRACINGGUSSET: return &p->m_HGussetArr;
	case LK_JIJUM_STIFF: return &p->m_JiJumStiffArr;
	case LK_WEBHSTIFF_CENTER: return &p->m_WebHStiffArr;
	case LK_CROSSBEAM: return &p->m_CrossSectionArr;
	default: return NULL;
	}
}

CPlateBasicIndex* CPlateGirder::newBx(CPlateBasicIndex* pSrc)
{
	CPlateBasicIndex* pBx = new CPlateBasicIndex(pSrc);
	pBx->Create(Self());
	return pBx;
}

void CPlateGirder::Serialize(CArchive& ar)
{
	// The detail settings and the press ranges follow the version both ways,
	// made first when the girder has none yet.
	auto serializeDetails = [&] {
		if (m_pSangse == NULL)
			m_pSangse = new CPlateSangSeDo(Self());
		if (m_pRangePress == NULL)
			m_pRangePress = new CRangePress;
		m_pSangse->SerializeSangse(ar);
		m_pRangePress->Serialize(ar);
	};
	if (ar.IsStoring())
	{
		ar << static_cast<int>(kVersion);
		serializeDetails();
		StoreList(ar, m_SpliceArr);
		StoreList(ar, m_JackupArr);
		StoreList(ar, m_WebHStiffArr);
		// The camber nodes are written twice; readers take the second copy
		// into the nodes read first.
		auto storeCamber = [&]() {
			ar << static_cast<int>(m_CamberArr.GetSize());
			for (INT_PTR i = 0; i < m_CamberArr.GetSize(); ++i)
				m_CamberArr.GetAt(i)->Serialize(ar);
		};
		storeCamber();
		for (CPlateBxObjArray& arr : m_FactChainArr)
			StoreList(ar, arr);
		storeCamber();
		StoreList(ar, m_BracingArr);
		StoreList(ar, m_VStiffSectionArr);
		StoreList(ar, m_CrossSectionArr);
		StoreList(ar, m_HGussetArr);
		StoreList(ar, m_JiJumStiffArr);
		ar << static_cast<int>(m_BxList.GetCount());
		for (POSITION pos = m_BxList.GetHeadPosition(); pos != NULL;)
			m_BxList.GetNext(pos)->Serialize(ar);
		ar << m_dGirderCenter << m_nLineNum;
		const int nJigan = m_pBridge ? static_cast<int>(std::clamp<long>(m_pBridge->m_nQtyJigan, 0, kMaxJijum - 1)) : 0;
		ar << nJigan;
		for (int i = 0; i <= nJigan; ++i)
		{
			ar << m_dHeightOnJijum[i];
			m_Shoe[i].SerializeShoe(ar);
		}
		ar << m_nStiffSide;
		return;
	}

	int nVersion = 0;
	ar >> nVersion;
	serializeDetails();
	auto readList = [&](CPlateBxObjArray& arr, CPlateBxObject* (*pfnNew)(), bool bOldBracing) {
		const int n = ReadListCount(ar);
		ResizeList(arr, n, pfnNew);
		for (int i = 0; i < n; ++i)
		{
			if (bOldBracing)
				static_cast<CBracing*>(arr.GetAt(i))->SerializeForOld(ar);
			else
				arr.GetAt(i)->Serialize(ar);
		}
	};
	readList(m_SpliceArr, &NewMember<CPlateSplice>, false);
	readList(m_JackupArr, &NewMember<CJackupStiff>, false);
	readList(m_WebHStiffArr, &NewMember<CWebHStiff>, false);
	int nCamber = ReadListCount(ar);
	ResizeCamber(nCamber);
	for (int i = 0; i < nCamber; ++i)
		m_CamberArr.GetAt(i)->Serialize(ar);
	for (CPlateBxObjArray& arr : m_FactChainArr)
		readList(arr, &NewMember<CPlateFactChain>, false);
	nCamber = ReadListCount(ar);
	ResizeCamber(nCamber);
	for (int i = 0; i < nCamber; ++i)
		m_CamberArr.GetAt(i)->Serialize(ar);
	readList(m_BracingArr, &NewMember<CBracing>, nVersion == 0);
	readList(m_VStiffSectionArr, &NewMember<CSection>, false);
	readList(m_CrossSectionArr, &NewMember<CSection>, false);
	readList(m_HGussetArr, &NewMember<CHBracingGusset>, false);
	readList(m_JiJumStiffArr, &NewMember<CVStiff>, false);

	int nBx = 0;
	ar >> nBx;
	ar.CheckCount(nBx, kMaxBx);
	DeleteBxList();
	for (int i = 0; i < nBx; ++i)
	{
		CPlateBasicIndex* pBx = new CPlateBasicIndex(NULL);
		m_BxList.AddTail(pBx);
		pBx->Serialize(ar);
	}
	ar >> m_dGirderCenter >> m_nLineNum;
	int nJijum = kOldJijum;
	if (nVersion >= 2)
	{
		int nJigan = 0;
		ar >> nJigan;
		// 41 support records at most: a larger count would run past the table.
		ar.CheckCount(nJigan, kMaxJijum - 1);
		nJijum = nJigan + 1;
	}
	for (int i = 0; i < nJijum; ++i)
	{
		ar >> m_dHeightOnJijum[i];
		m_Shoe[i].SerializeShoe(ar);
	}
	ar >> m_nStiffSide;
	SetPOSAndEachPointer();
}

void CPlateGirder::SetLKGirderPointAndSelfCount(CPlateBxObjArray& arr)
{
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
	{
		arr.GetAt(i)->Create(Self(), NULL);
		arr.GetAt(i)->SetSelfCount(static_cast<long>(i));
	}
}

void CPlateGirder::SetPOSAndEachPointer()
{
	SetLKGirderPointAndSelfCount(m_BracingArr);
	SetLKGirderPointAndSelfCount(m_VStiffSectionArr);
	SetLKGirderPointAndSelfCount(m_CrossSectionArr);
	SetLKGirderPointAndSelfCount(m_SpliceArr);
	SetLKGirderPointAndSelfCount(m_HGussetArr);
	SetLKGirderPointAndSelfCount(m_JackupArr);
	SetLKGirderPointAndSelfCount(m_JiJumStiffArr);
	SetLKGirderPointAndSelfCount(m_WebHStiffArr);
	for (CPlateBxObjArray& arr : m_FactChainArr)
		SetLKGirderPointAndSelfCount(arr);
	for (POSITION pos = m_BxList.GetHeadPosition(); pos != NULL; pos = Self()->GetPOSNext(pos, 1))
	{
		CPlateBasicIndex* pBx = m_BxList.GetAt(pos);
		// The Bx's own node first: re-applying its links hands that node to
		// the members.
		pBx->SetPOSSelf(pos);
		pBx->Create(Self());
	}
	for (CPlateBxObjArray& arr : m_FactChainArr)
		SetLKEndPOS(arr);
	SetLKSideFactChain();
	SetBxPosLeftRight(1);
	SetBxPosLeftRight(2);
}

void CPlateGirder::SetLKEndPOS(CPlateBxObjArray& arr)
{
	for (INT_PTR i = 0; i < arr.GetSize(); ++i)
		arr.GetAt(i)->SetPOSEnd(i + 1 < arr.GetSize() ? arr.GetAt(i + 1)->GetPOS() : NULL);
}

void CPlateGirder::SetLKSideFactChain()
{
	for (long nRow = 0; nRow < 3; ++nRow)
		for (INT_PTR i = 0; i < m_FactChainArr[nRow].GetSize(); ++i)
			static_cast<CPlateFactChain*>(m_FactChainArr[nRow].GetAt(i))->m_nKind = nRow;
}

void CPlateGirder::SetEnTypeNumSplice()
{
	for (INT_PTR i = 0; i < m_SpliceArr.GetSize(); ++i)
		static_cast<CPlateSplice*>(m_SpliceArr.GetAt(i))->SetenTypeNum(static_cast<long>(i));
}

void CPlateGirder::SetLKClearPOS(long nKind)
{
	CPlateBxObjArray* pArr = GetLKArr(nKind);
	if (pArr == NULL)
		return;
	for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
		pArr->GetAt(i)->ClearPOS();
	for (POSITION pos = m_BxList.GetHeadPosition(); pos != NULL;)
		m_BxList.GetNext(pos)->SetObjLinkSeq(nKind, -1);
}

void CPlateGirder::ReStandVStiff()
{
	// Every stiffener pair read from a record of the old layout holds its
	// heights: those of stiffener-only sets, the pairs owned by cross beams
	// and vertical bracings, and the support stiffeners.
	for (POSITION pos = m_BxList.GetHeadPosition(); pos != NULL;)
	{
		CPlateBasicIndex* pBx = m_BxList.GetNext(pos);
		CVStiff* pStiffs[2] = {NULL, NULL};
		if (pBx->IsState(BX_VSTIFF) || pBx->IsState(BX_CROSSBEAM_VBRACING))
		{
			CSection* pSec = pBx->GetSection();
			pStiffs[0] = pSec ? pSec->GetVStiff() : NULL;
		}
		if (pBx->IsState(BX_JIJUMSTIFF))
			pStiffs[1] = pBx->GetJijumStiff();
		for (CVStiff* pVStiff : pStiffs)
		{
			if (pVStiff == NULL || pVStiff->m_bConverted > 0)
				continue;
			pVStiff->ConvertOldHeight(Self()->GetHeightGirderByStaAng(pBx->GetStation(), 0.0, CDPoint(0.0, 1.0), 1, 0));
		}
	}
}

BOOL CPlateGirder::IsLineSameLeftOrRight() const
{
	if (m_pBridge == NULL)
		return FALSE;
	const long nG = m_pBridge->GetGirdersu();
	const CPlateGirderApp* pFirst = m_pBridge->GetGirder(nG > 0 ? 0 : -1);
	const CPlateGirderApp* pLast = m_pBridge->GetGirder(nG > 0 ? nG - 1 : -1);
	return (pFirst && pFirst->GetLine() == m_pLine) || (pLast && pLast->GetLine() == m_pLine);
}

void CPlateGirder::SetBxPosLeftRight(uint64_t dwFlag)
{
	CPlateBxFinder f1(Self()), f2(Self()), f3(Self());
	CPlateBasicIndex* p1 = f1.GetBxFirst(dwFlag);
	CPlateBasicIndex* p2 = f2.GetBxFirst(dwFlag << 1);
	for (CPlateBasicIndex* p3 = f3.GetBxFirst(dwFlag << 2); p3 != NULL; p3 = f3.GetBxNext())
	{
		if (p1 != NULL && p2 != NULL)
		{
			p1->SetPOSLeft(p1->GetPOS());
			p1->SetPOSRight(p2->GetPOS());
			p2->SetPOSLeft(p1->GetPOS());
			p2->SetPOSRight(p2->GetPOS());
			p1 = f1.GetBxNext();
			p2 = f2.GetBxNext();
		}
	}
}

BOOL CPlateGirder::CheckSelfData(BOOL bSkip) const
{
	struct FlagText
	{
		uint64_t dwFlag;
		const char* szText;
	};
	static const FlagText kOnce[] = {
		{BX_STT_GIRDER, "BX_STT_GIRDER !=1"}, {BX_END_GIRDER, "BX_END_GIRDER!=1"}, {BX_STT_JOINT, "BX_STT_JOINT!=1"},
		{BX_END_JOINT, "BX_END_JOINT!=1"}, {BX_STT_SLAB, "BX_STT_SLAB!=1"}, {BX_END_SLAB, "BX_END_SLAB!=1"},
	};
	if (bSkip)
		return TRUE;
	if (!m_BxList.IsEmpty())
		for (const FlagText& f : kOnce)
		{
			long n = 0;
			for (POSITION pos = m_BxList.GetHeadPosition(); pos != NULL;)
				if (m_BxList.GetNext(pos)->IsState(f.dwFlag))
					++n;
			if (n != 1)
			{
				CPlateBasicIndex::m_sBxError += f.szText;
				CPlateBasicIndex::m_sBxError += "\r\n";
				return FALSE;
			}
		}
	for (long nKind = 0; nKind <= LK_JIJUM_STIFF; ++nKind)
	{
		const CPlateBxObjArray* pArr = GetLKArr(nKind);
		for (INT_PTR j = 0; j < pArr->GetSize(); ++j)
			if (pArr->GetAt(j)->GetPOS() == NULL)
			{
				CString s;
				s.Format("CPlateBxObject::xxxArr[%ld] Link to Bx", static_cast<long>(j));
				CPlateBasicIndex::m_sBxError += s + "\r\n";
				return FALSE;
			}
	}
	return TRUE;
}

namespace
{
// Whether any member of the girder's link lists, list by list, answers yes.
template <class F>
BOOL AnyLinked(const CPlateGirder& g, F yes)
{
	for (long n = 0; n < CPlateGirder::kLinkLists; ++n)
	{
		const CPlateBxObjArray* pArr = g.GetLKArr(n);
		for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
			if (yes(*pArr->GetAt(i)))
				return TRUE;
	}
	return FALSE;
}
}  // namespace

BOOL CPlateGirder::IsModify() const
{
	return AnyLinked(*this, [](const CPlateBxObject& o) { return o.IsModify() != 0; });
}

BOOL CPlateGirder::IsJustModified() const
{
	return AnyLinked(*this, [](const CPlateBxObject& o) { return o.IsJustModified() != 0; });
}

BOOL CPlateGirder::IsDataFilled() const
{
	return !AnyLinked(*this, [](const CPlateBxObject& o) { return !o.IsDataFilled(); });
}

void CPlateGirder::SetJustModified(BOOL b)
{
	for (long n = 0; n < kLinkLists; ++n)
	{
		CPlateBxObjArray* pArr = GetLKArr(n);
		for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
			pArr->GetAt(i)->SetJustModified(b);
	}
}
