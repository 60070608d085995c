#pragma once
// The deck drawing tests' bridges, each with its deck data generated as the
// rebar input steps generate it (bar layout, bar schedule), and the symbol
// library loaded into the process-wide store:
//   - MakeGirderDeckDraw: the plate-girder sample bridge (3 spans 30/40/30
//     m, 4 girders at -4,500, -1,500, 1,500, 4,500; square, or every
//     support line at 60 degrees) with the slab edges at -5,700 and 5,800;
//   - MakeTUDeckDraw: the shared bridge fixture as a TU bridge (girder
//     lines "G0" .. "G3", TU deck data generated for every girder) with the
//     deck data generated too;
//   - MakeOneSpanDeckDraw: one span of 20,000 over 4 girders 3,000 apart
//     (cross beams at the supports and mid-span);
//   - MakeStringerDeckDraw: 3 spans of 20,000 over 3 girders, every cross
//     beam carrying nStringers stringers;
//   - MakeHaunchedCrossBeamDeckDraw: the sample bridge with a slab haunch of
//     dHaunch, so the cross beams (top flush with the girders) are haunched,
//     and the cross-beam haunch bars set (3 @ 100, 2 @ 100).
// The deck's mark-position lists are not built here: the mark drawings
// rebuild them for their scale.
//
// Small helpers list what a call added to a drawing (kind, layer, points,
// texts, block names, attributes) for the tests' tables.

#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/crossmember/PlateCrossBeam.h"
#include "VelmoData/crossmember/Section.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"
#include "VelmoData/deckdata/bench/DeckBenchBridge.h"
#include "VelmoData/deckdata/tests/DeckFixture.h"
#include "VelmoData/deckdata/tests/DeckLayoutPass.h"
#include "VelmoData/deckdata/tests/TUDeckFixture.h"
#include "VelmoData/girder/PlateGirderApp.h"

#include <Davaro/Davaro.h>
#include <Davaro/DrawEntities.h>
#include <QzBaseDraw/QzBaseDrawStd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace velmo_test
{
// A bridge with its deck data; the data root owns everything.
struct DeckDrawBridge
{
	std::unique_ptr<CDataManage> pDM;
	CDararIzidurApp* pBridge = nullptr;
	CRimvoData* pDeck = nullptr;
	CRimvoDataTU* pTU = nullptr;
};

// The committed symbol file (the test environment names the source tree;
// else the tree this header sits in).
inline std::string DeckSymbolFile()
{
	const char* s = std::getenv("VELMO_SOURCE_DIR");
	std::string root = s ? s : "";
	if (root.empty())
	{
		root = __FILE__;
		for (int i = 0; i < 4 && !root.empty(); ++i)
			root = root.substr(0, root.find_last_of('/'));
	}
	return root + "/data/BlockDavaro/QZCAD_Symbol.dxf";
}

// Fills the process-wide symbol store from the symbol file once, as the
// document does at start.  False when the file could not be read.
inline bool LoadDeckSymbols()
{
	if (CQzBaseDrawStd::IsQzCadSymbolLoaded())
		return true;
	CDavaro* pStore = CQzBaseDrawStd::GetQzCadSymbolDom();
	if (!pStore->DxfIn(DeckSymbolFile().c_str()))
		return false;
	CQzBaseDrawStd::SetQzCadSymbolLoaded(TRUE);
	return true;
}

// The bar layout and schedule of the deck as the input steps run them.
inline void GenerateDeckData(CRimvoData& d)
{
	SetDeckLayoutInputs(d);
	RunDeckLayoutPass(d);
	d.MakeRebarJewon();
}

// The TU deck data of every girder as the binding-concrete steps make it.
inline void GenerateDeckDataTU(CRimvoDataTU& tu)
{
	tu.MakeDimArr();
	tu.MakePlanMainRebarTU();
	tu.MakePlanSabogangRebarTU();
	tu.MakePlanHunchRebarTU();
	tu.MakeShapeBeryukRebarTU();
	tu.MakeShapeStrupRebarTU();
	tu.MakeRebarJewonTU();
}

inline DeckDrawBridge FinishDeckDraw(std::unique_ptr<CDataManage> pDM, bool bGenerate = true)
{
	DeckDrawBridge b;
	b.pBridge = pDM->GetBridge();
	b.pDeck = PlaceDeckOnBridge(*pDM);
	b.pTU = pDM->GetDeckDataTU();
	b.pTU->m_pDB = b.pBridge;
	if (bGenerate)
		GenerateDeckData(*b.pDeck);
	b.pDM = std::move(pDM);
	LoadDeckSymbols();
	return b;
}

inline DeckDrawBridge MakeGirderDeckDraw(double dSkewDeg = 90.0)
{
	auto pDM = std::make_unique<CDataManage>();
	MakeSampleGirderBridge(*pDM, dSkewDeg);
	return FinishDeckDraw(std::move(pDM));
}

inline DeckDrawBridge MakeTUDeckDraw()
{
	auto pDM = std::make_unique<CDataManage>();
	BuildBridge(*pDM);
	MakeTUGirderLines(*pDM);
	pDM->GetBridge()->SetGirderEndChamferAngle(60.0);
	DeckDrawBridge b = FinishDeckDraw(std::move(pDM));
	GenerateDeckDataTU(*b.pTU);
	return b;
}

inline DeckDrawBridge MakeOneSpanDeckDraw()
{
	auto pDM = std::make_unique<CDataManage>();
	velmo_bench::MakeSpansGirderBridge(*pDM, 1, 4, 90.0, false);
	return FinishDeckDraw(std::move(pDM));
}

// Every cross-beam section of every girder carries nStringers stringers.
inline void SetDeckDrawStringers(CDararIzidurApp* pBridge, long nStringers)
{
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (INT_PTR i = 0; i < pGir->m_CrossSectionArr.GetSize(); ++i)
			if (CSection* pSec = dynamic_cast<CSection*>(pGir->m_CrossSectionArr.GetAt(i)))
				if (CPlateCrossBeam* pCB = pSec->GetCrossBeam())
					pCB->SetStringersu(nStringers);
	}
}

inline DeckDrawBridge MakeStringerDeckDraw(long nStringers = 2)
{
	auto pDM = std::make_unique<CDataManage>();
	velmo_bench::MakeSpansGirderBridge(*pDM, 3, 3, 90.0, false);
	SetDeckDrawStringers(pDM->GetBridge(), nStringers);
	return FinishDeckDraw(std::move(pDM));
}

inline DeckDrawBridge MakeHaunchedCrossBeamDeckDraw(double dHaunch = 100.0)
{
	auto pDM = std::make_unique<CDataManage>();
	MakeSampleGirderBridge(*pDM, 90.0);
	CDararIzidurApp* pBridge = pDM->GetBridge();
	pBridge->m_dSlab[3] = dHaunch;  // slab haunch height
	for (long g = 0; g < pBridge->GetGirdersu(); ++g)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(g);
		for (INT_PTR i = 0; i < pGir->m_CrossSectionArr.GetSize(); ++i)
			if (CSection* pSec = dynamic_cast<CSection*>(pGir->m_CrossSectionArr.GetAt(i)))
				if (CPlateCrossBeam* pCB = pSec->GetCrossBeam())
					pCB->m_LH = pCB->m_RH = 0.0;
	}
	DeckDrawBridge b = FinishDeckDraw(std::move(pDM));
	b.pDeck->m_arrCTCBogangCrossBeam.RemoveAll();
	b.pDeck->m_arrCTCBogangCrossBeam.Add(CDPoint(3.0, 100.0));
	b.pDeck->m_arrCTCBogangCrossBeam.Add(CDPoint(2.0, 100.0));
	b.pDeck->MakeRebarJewon();
	return b;
}

// ---- What a drawing holds, for the tests' tables.

// One entity as a test lists it.
struct DeckDrawEntity
{
	long nKind = 0;
	CString sLayer;
	std::vector<CDPoint> pts;  // line ends, arc centre, insert point, text point
	CString sText;             // text, or block name of an insert
	std::vector<std::pair<CString, CString>> attribs;  // insert attributes (tag, value)
};

inline std::vector<DeckDrawEntity> ListDeckDrawEntities(const CDavaroBase& dom, size_t nFrom = 0)
{
	std::vector<DeckDrawEntity> out;
	const auto& list = dom.GetEttList();
	for (size_t i = nFrom; i < list.size(); ++i)
	{
		const CDrawObject* p = list[i].get();
		DeckDrawEntity e;
		e.nKind = p->GetEttKind();
		e.sLayer = p->GetsLayer();
		switch (e.nKind)
		{
		case ETT_LINE:
		{
			const CObLine* l = static_cast<const CObLine*>(p);
			e.pts = {CDPoint(l->m_SttPoint.x, l->m_SttPoint.y), CDPoint(l->m_EndPoint.x, l->m_EndPoint.y)};
			break;
		}
		case ETT_INSERT:
		{
			const CObInsert* ins = static_cast<const CObInsert*>(p);
			e.pts = {CDPoint(ins->m_Pos.x, ins->m_Pos.y)};
			e.sText = ins->m_sBlockName;
			for (const auto& a : ins->m_Attribs)
				e.attribs.emplace_back(a->m_sTag, a->m_sValue);
			break;
		}
		case ETT_TEXT:
		{
			const CObText* t = static_cast<const CObText*>(p);
			e.sText = t->m_sText;
			break;
		}
		default:
			break;
		}
		out.push_back(e);
	}
	return out;
}

inline std::vector<const CObInsert*> DeckDrawInserts(const CDavaroBase& dom)
{
	std::vector<const CObInsert*> out;
	for (CDrawObject* p : dom.GetObjectList(ETT_INSERT))
		out.push_back(static_cast<const CObInsert*>(p));
	return out;
}

// The value of the insert's attribute sTag ("" when it has none).
inline CString DeckDrawAttrib(const CObInsert* pIns, const char* szTag)
{
	if (pIns)
		for (const auto& a : pIns->m_Attribs)
			if (a->m_sTag == szTag)
				return a->m_sValue;
	return CString();
}
}  // namespace velmo_test
