#include "VelmoData/bridge/DataManage.h"

#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/deckdata/RimvoData.h"
#include "VelmoData/deckdata/RimvoDataTU.h"

#include <DelvoConfig/DelvoOptionStd.h>
#include <Trasso/LineInfoApp.h>

#include <vector>

// Steel tables whose classes have not landed yet keep a null slot and are
// missing from the archive; STEEL_TABLE_GAP marks each such place.
#if __has_include("VelmoData/steeltable/Steel.h")
#include "VelmoData/steeltable/Steel.h"
#define VELMO_HAS_STEEL 1
#endif
#if __has_include("VelmoData/steeltable/SteelMaterial.h")
#include "VelmoData/steeltable/SteelMaterial.h"
#define VELMO_HAS_STEELMATERIAL 1
#endif
#if __has_include("VelmoData/steeltable/SteelSection.h")
#include "VelmoData/steeltable/SteelSection.h"
#define VELMO_HAS_STEELSECTION 1
#endif
#if __has_include("VelmoData/steeltable/SteelDefine.h")
#include "VelmoData/steeltable/SteelDefine.h"
#define VELMO_HAS_STEELDEFINE 1
#endif
#if __has_include("VelmoData/steeltable/SteelRange.h")
#include "VelmoData/steeltable/SteelRange.h"
#define VELMO_HAS_STEELRANGE 1
#endif
#if __has_include("VelmoData/steeltable/SteelGrade.h")
#include "VelmoData/steeltable/SteelGrade.h"
#define VELMO_HAS_STEELGRADE 1
#endif
#if __has_include("VelmoData/steeltable/SteelWeld.h")
#include "VelmoData/steeltable/SteelWeld.h"
#define VELMO_HAS_STEELWELD 1
#endif
#if __has_include("VelmoData/steeltable/SteelDeduct.h")
#include "VelmoData/steeltable/SteelDeduct.h"
#define VELMO_HAS_STEELDEDUCT 1
#endif
#if __has_include("VelmoData/steeltable/SteelBolt.h")
#include "VelmoData/steeltable/SteelBolt.h"
#define VELMO_HAS_STEELBOLT 1
#endif
#if __has_include("VelmoData/steeltable/SteelStud.h")
#include "VelmoData/steeltable/SteelStud.h"
#define VELMO_HAS_STEELSTUD 1
#endif
#if __has_include("VelmoData/steeltable/SteelScallop.h")
#include "VelmoData/steeltable/SteelScallop.h"
#define VELMO_HAS_STEELSCALLOP 1
#endif
#if __has_include("VelmoData/steeltable/SteelUWeight.h")
#include "VelmoData/steeltable/SteelUWeight.h"
#define VELMO_HAS_STEELUWEIGHT 1
#endif
#if __has_include("VelmoData/steeltable/SteelConc.h")
#include "VelmoData/steeltable/SteelConc.h"
#define VELMO_HAS_STEELCONC 1
#endif
#if __has_include("VelmoData/steeltable/SteelPrestress.h")
#include "VelmoData/steeltable/SteelPrestress.h"
#define VELMO_HAS_STEELPRESTRESS 1
#endif
#if __has_include("VelmoData/steeltable/SteelMark.h")
#include "VelmoData/steeltable/SteelMark.h"
#define VELMO_HAS_STEELMARK 1
#endif

#define STEEL_TABLE_GAP(name) ((void)0)

CGlobarOption* CDataManage::m_pGlobarOption = NULL;

namespace
{
// Drawing options of the bridge program.
constexpr long kDelvoOptionKind = 1;
}  // namespace

CDataManage::CDataManage()
	: m_pBMStandard(NULL), m_pPaintStandard(NULL), m_pWeldStandard(NULL), m_pView(NULL), m_pViewSource(NULL)
{
	m_pSteel = NULL;
	m_pSteelMaterial = NULL;
	m_pSteelSection = NULL;
	m_pSteelDefine = NULL;
	m_pSteelRange = NULL;
	m_pSteelGrade = NULL;
	m_pSteelWeld = NULL;
	m_pSteelDeduct = NULL;
	m_pSteelBolt = NULL;
	m_pSteelStud = NULL;
	m_pSteelScallop = NULL;
	m_pSteelUWeight = NULL;
	m_pSteelConc = NULL;
	m_pSteelPrestress = NULL;
	m_pSteelMark = NULL;

	// The options exist before anything else, so that every later
	// constructor may ask GetGlobalOption.
	m_pGlobarOptionOwn = new CGlobarOption;
	m_pGlobarOption = m_pGlobarOptionOwn;
	m_pOptionStd = new CDelvoOptionStd(kDelvoOptionKind);
	m_pLineInfoApp = new CLineInfoApp;
	m_pBridge = new CDararIzidurApp(m_pLineInfoApp);
	m_pBridge->SetDataManage(this);
	m_pBridge->SetLineInfoApp(m_pLineInfoApp);
	// The concrete table first: the calculation data takes its defaults from it.
#ifdef VELMO_HAS_STEELCONC
	m_pSteelConc = new CSteelConc();
#endif
	m_pCalcData = new CCalcData(this);
	m_pDeckData = new CRimvoData(this);
	m_pDeckDataTU = new CRimvoDataTU(this);
#ifdef VELMO_HAS_STEEL
	m_pSteel = new CSteel();
#endif
#ifdef VELMO_HAS_STEELMATERIAL
	m_pSteelMaterial = new CSteelMaterial();
#endif
#ifdef VELMO_HAS_STEELSECTION
	m_pSteelSection = new CSteelSection();
#endif
#ifdef VELMO_HAS_STEELDEFINE
	m_pSteelDefine = new CSteelDefine();
#endif
#ifdef VELMO_HAS_STEELRANGE
	m_pSteelRange = new CSteelRange();
#endif
#ifdef VELMO_HAS_STEELGRADE
	m_pSteelGrade = new CSteelGrade();
#endif
#ifdef VELMO_HAS_STEELWELD
	m_pSteelWeld = new CSteelWeld();
#endif
#ifdef VELMO_HAS_STEELDEDUCT
	m_pSteelDeduct = new CSteelDeduct();
#endif
#ifdef VELMO_HAS_STEELBOLT
	m_pSteelBolt = new CSteelBolt(this);
#endif
#ifdef VELMO_HAS_STEELSTUD
	m_pSteelStud = new CSteelStud();
#endif
#ifdef VELMO_HAS_STEELSCALLOP
	m_pSteelScallop = new CSteelScallop();
#endif
#ifdef VELMO_HAS_STEELUWEIGHT
	m_pSteelUWeight = new CSteelUWeight();
#endif
#ifdef VELMO_HAS_STEELPRESTRESS
	m_pSteelPrestress = new CSteelPrestress();
#endif
#ifdef VELMO_HAS_STEELMARK
	m_pSteelMark = new CSteelMark();
#endif
}

CDataManage::~CDataManage()
{
#ifdef VELMO_HAS_STEELMARK
	delete m_pSteelMark;
#endif
#ifdef VELMO_HAS_STEELCONC
	delete m_pSteelConc;
#endif
#ifdef VELMO_HAS_STEELUWEIGHT
	delete m_pSteelUWeight;
#endif
#ifdef VELMO_HAS_STEELSCALLOP
	delete m_pSteelScallop;
#endif
#ifdef VELMO_HAS_STEELBOLT
	delete m_pSteelBolt;
#endif
#ifdef VELMO_HAS_STEELSTUD
	delete m_pSteelStud;
#endif
#ifdef VELMO_HAS_STEELDEDUCT
	delete m_pSteelDeduct;
#endif
#ifdef VELMO_HAS_STEELWELD
	delete m_pSteelWeld;
#endif
#ifdef VELMO_HAS_STEELGRADE
	delete m_pSteelGrade;
#endif
#ifdef VELMO_HAS_STEELRANGE
	delete m_pSteelRange;
#endif
#ifdef VELMO_HAS_STEELDEFINE
	delete m_pSteelDefine;
#endif
#ifdef VELMO_HAS_STEELSECTION
	delete m_pSteelSection;
#endif
#ifdef VELMO_HAS_STEELMATERIAL
	delete m_pSteelMaterial;
#endif
#ifdef VELMO_HAS_STEEL
	delete m_pSteel;
#endif
#ifdef VELMO_HAS_STEELPRESTRESS
	delete m_pSteelPrestress;
#endif
	delete m_pLineInfoApp;
	delete m_pBridge;
	delete m_pOptionStd;
	if (m_pGlobarOption == m_pGlobarOptionOwn)
		m_pGlobarOption = NULL;
	delete m_pGlobarOptionOwn;
	delete m_pCalcData;
	delete m_pDeckData;
	delete m_pDeckDataTU;
}

CDavaro* CDataManage::GetDavaro() const
{
	return m_pViewSource ? m_pViewSource->GetDavaro() : NULL;
}

void CDataManage::RebuildAlignment()
{
	// A set without any input (a new project) has nothing to lay out.
	BOOL bAnyInput = FALSE;
	for (long i = 0; i < m_pLineInfoApp->GetLinesu(); ++i)
	{
		const CLineInfo* pLine = m_pLineInfoApp->GetLine(i);
		if (pLine->GetQtyIp() > 0 || pLine->GetXyBp() != pLine->GetXyEp())
			bAnyInput = TRUE;
	}
	if (!bAnyInput)
		return;
	CString sMsg;
	if (m_pLineInfoApp->SetDataIp(sMsg))
		return;
	if (!sMsg.IsEmpty())
		AfxMessageBox(sMsg, MB_OK);
	// The rest of the block cannot be read in step without the alignment:
	// the load stops here.
	AfxThrowArchiveException(CArchiveException::badData, NULL,
		sMsg.IsEmpty() ? CString("the alignment could not be laid out") : sMsg);
}

// Archive block of the data root.  Storing always writes version 3; each
// part writes its own block in this order: alignment set, bridge,
// configuration, global options, steel tables, stud table (a legacy stud
// list before version 3), scallop, unit weight and concrete tables,
// calculation data, deck data and prestressing table (version 1 on), then,
// after the alignment has been rebuilt on loading, the TU deck data
// (version 2 on).
void CDataManage::Serialize(CArchive& ar)
{
	int nVersion = kVersion;
	if (ar.IsStoring())
		ar << nVersion;
	else
		ar >> nVersion;

	m_pLineInfoApp->Serialize(ar);
	m_pBridge->Serialize(ar);
	m_pOptionStd->Serialize(ar);
	// An older file must not keep options of the project it is read into.
	if (ar.IsLoading())
		m_pGlobarOptionOwn->Init();
	m_pGlobarOptionOwn->Serialize(ar);

#ifdef VELMO_HAS_STEEL
	m_pSteel->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteel");
#endif
#ifdef VELMO_HAS_STEELMATERIAL
	m_pSteelMaterial->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelMaterial");
#endif
#ifdef VELMO_HAS_STEELSECTION
	m_pSteelSection->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelSection");
#endif
#ifdef VELMO_HAS_STEELDEFINE
	m_pSteelDefine->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelDefine");
#endif
#ifdef VELMO_HAS_STEELRANGE
	m_pSteelRange->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelRange");
#endif
#ifdef VELMO_HAS_STEELGRADE
	m_pSteelGrade->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelGrade");
#endif
#ifdef VELMO_HAS_STEELWELD
	m_pSteelWeld->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelWeld");
#endif
#ifdef VELMO_HAS_STEELDEDUCT
	m_pSteelDeduct->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelDeduct");
#endif
#ifdef VELMO_HAS_STEELBOLT
	m_pSteelBolt->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelBolt");
#endif

	if (nVersion >= 3)
	{
#ifdef VELMO_HAS_STEELSTUD
	m_pSteelStud->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelStud");
#endif
	}
	else
	{
		// Legacy stud list, read and dropped: the stud table keeps its defaults.
		int nIgnored = 0, nCount = 0;
		ar >> nIgnored >> nCount;
		ar.CheckCount(nCount, kMaxLegacyStuds);
		std::vector<BYTE> record(kLegacyStudRecordBytes);
		for (int i = 0; i < nCount; ++i)
			ar.ReadExact(record.data(), kLegacyStudRecordBytes);
	}
#ifdef VELMO_HAS_STEELSCALLOP
	m_pSteelScallop->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelScallop");
#endif
#ifdef VELMO_HAS_STEELUWEIGHT
	m_pSteelUWeight->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelUWeight");
#endif
#ifdef VELMO_HAS_STEELCONC
	m_pSteelConc->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelConc");
#endif

	m_pCalcData->Serialize(ar);
	if (nVersion >= 1)
	{
		m_pDeckData->Serialize(ar);
#ifdef VELMO_HAS_STEELPRESTRESS
	m_pSteelPrestress->Serialize(ar);
#else
	STEEL_TABLE_GAP("CSteelPrestress");
#endif
	}
	if (ar.IsLoading())
	{
		RebuildAlignment();
		m_pBridge->SetLineInfo();
	}
	if (nVersion >= 2)
		m_pDeckDataTU->Serialize(ar);
}

BOOL CDataManage::ExportDesignSettings(const CString& sPath, CString& sMsg)
{
	try
	{
		AfxSafeSave(sPath, [this](CFile& file) {
			CArchive ar(&file, CArchive::store, kPdtBufferSize);
			Serialize(ar);
			ar.Close();
		});
	}
	catch (CException* e)
	{
		sMsg = e->GetErrorMessage();
		e->Delete();
		return FALSE;
	}
	return TRUE;
}

BOOL CDataManage::ImportDesignSettings(const CString& sPath, CString& sMsg)
{
	// The project as it is, kept in memory: a failed import reads it back,
	// so every object stays where it is and no module's pointer goes stale.
	CMemFile backup;
	{
		CArchive ar(&backup, CArchive::store);
		Serialize(ar);
		ar.Close();
	}
	try
	{
		CFile file;
		CFileException fe;
		if (!file.Open(sPath, CFile::modeRead | CFile::shareDenyWrite, &fe))
		{
			sMsg = fe.GetErrorMessage();
			return FALSE;
		}
		CArchive ar(&file, CArchive::load, kPdtBufferSize);
		Serialize(ar);
		ar.Close();
		file.Close();
		return TRUE;
	}
	catch (CException* e)
	{
		sMsg = e->GetErrorMessage();
		e->Delete();
	}
	backup.SeekToBegin();
	CArchive ar(&backup, CArchive::load);
	Serialize(ar);
	ar.Close();
	return FALSE;
}
