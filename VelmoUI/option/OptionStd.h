#pragma once
// The drawing options of the project: which drawings, tables and marks each
// sheet family shows, how a family is divided into pages, the scales of every
// view, the dimension lines of the girder sheets, the sizes of the
// bill-of-materials tables and the drawing frame.  One store per document;
// the sheet families and the bill-of-materials output read the fields
// directly, the option pages write them directly.
//
// Every field is public and its name, type and declaration order are part of
// the contract between the modules.  The fields, their defaults and the
// archive are generated from the one list in OptionFields.h.
//
// Kinds of field: m_b... a check option (on when non-zero; a page may store
// an on option as 1 or as -1, so readers test for non-zero); m_n... a choice
// or a count; m_dw... a 32-bit bit set, the eight m_dwGenDim.../m_dwDetDim...
// 64-bit dimension-line flags; m_d... a scale (the N of 1:N) or a size;
// m_arr...Scale a scale list (one value per scale row of its page's grid);
// m_arrGenDrawingNo/m_arrGenTitleNo one 16-bit word per sheet family.
//
// Archive (version 17): the store's part of the project body, between the
// sheet manager's page state and the calculation manager, and the whole of a
// ".vqx" option file.  Writing never branches on the version; reading reads
// the items the archive's version holds (a newer version reads like 17) and
// leaves the others as they were.  A read goes into a copy first and is
// copied over the store only when the whole read succeeded, so a damaged or
// short archive throws and leaves the store as it was.
//
// The fields that are not archived (m_nReserved, m_nCurPage,
// m_bGeneralReserved, m_bGeneralPyungAllHalf, the three m_dwGeneral... bit
// sets, m_nHBracingReserved, m_nCrossBeamReserved, m_bVBracingKeyPlanSplice)
// are never touched by a read: a project opened starts from a new document's
// store, so they show their defaults there; an option file loaded into an
// open project leaves them as they are.

#include "VelmoUI/option/OptionFields.h"

#include <DavaroGeo/DoubleArray.h>
#include <mfc/Afx.h>
#include <mfc/CmdTable.h>

#include <cstdint>

struct COptionHost;

class COptionStd
{
public:
	static constexpr int kVersion = 17;
	// A scale list longer than this is not an option file's.
	static constexpr LONGLONG kMaxScaleCount = 4096;

	COptionStd();
	virtual ~COptionStd();
	COptionStd(const COptionStd&) = delete;
	COptionStd& operator=(const COptionStd&) = delete;

	virtual void Serialize(CArchive& ar);

	// Every field but the bill-of-materials tables and m_nCurPage to its
	// default; the scale lists get their default values appended (they are
	// empty when the constructor calls this).
	void InitOptionGeneral();
	// The ten bill-of-materials table options to their defaults.
	void InitOptionBM();

	// Copies every archived field of src (what an option file carries).
	void CopyArchivedFrom(const COptionStd& src);

	// The drawing frame (sheet border) file.
	CString GetDogakFile() const { return m_strGenDogakFile; }
	void SetDogakFile(LPCTSTR lpsz) { m_strGenDogakFile = lpsz; }

	// The scale of a row of a scale list: the stored value when the row
	// exists and is above 0, else dDefault.  Lists read from old files may
	// be shorter, and a page stores a 0 typed into a cell; a sheet never
	// divides by such a scale.
	static double GetScaleAt(const CDoubleArray& arr, int row, double dDefault);

#define VELMO_OPTION_TYPE_INT int
#define VELMO_OPTION_TYPE_BITS int
#define VELMO_OPTION_TYPE_FLAGS64 uint64_t
#define VELMO_OPTION_TYPE_DOUBLE double
#define VELMO_OPTION_TYPE_TEXT CString
#define VELMO_OPTION_TYPE_WORDS CWordArray
#define VELMO_OPTION_TYPE_SCALES CDoubleArray
#define VELMO_OPTION_DECLARE(kind, name, ver, group, ...) VELMO_OPTION_TYPE_##kind name;
	VELMO_OPTION_FIELDS(VELMO_OPTION_DECLARE)
#undef VELMO_OPTION_DECLARE

	// The drawing options command ("도면 설정") opens the option sheet on
	// the document that the host describes; the document registers the table.
	const CCmdTable* GetCmdTable() const;
	void SetOptionHost(COptionHost* pHost) { m_pHost = pHost; }
	COptionHost* GetOptionHost() const { return m_pHost; }
	// Opens the option sheet modally (the result is not used).
	void OnDrawOptions();

	// Named fields of the general page ("일반사항") and the girder general
	// pages ("거더 일반도", its dimension page) that the sheets read, on
	// their archive items (item, value).  The name the sheets use on the left:
	//
	//   m_Gen_DogakFile            m_strGenDogakFile          item 0, 1
	//   m_Gen_XRefDogakFile        m_strGenXRefDogakFile      item 0, 2
	//   m_Gen_ForwardText          m_strGenForwardText        item 0, 3
	//   m_Gen_ReverseText          m_strGenBackwardText       item 0, 4
	//   m_Gen_NumberInTitle        m_bGenTitleNumber          item 1
	//   m_Gen_DrawingNoPrefix      m_strGenDrawingNoPrefix    item 2
	//   m_Gen_TitleNumber          m_arrGenTitleNo            item 5
	//   m_General_DivPlanJong      m_bGeneralDivPlanJong      item 6, 0
	//   m_General_BujeThick        m_bGeneralBujeThick        item 6, 1
	//   m_General_KeyPlanOneLine   m_bGeneralKeyPlanOneLine   item 6, 2
	//   m_General_KeyPlanRotate    m_bGeneralKeyPlanRover     item 6, 3
	//   m_General_PlanView         m_bGeneralPlanView         item 6, 4
	//   m_General_JongView         m_bGeneralJongView         item 6, 5
	//   m_General_FrontView        m_bGeneralFrontView        item 6, 6
	//   m_General_VerTitleFront    m_bGeneralVerTitleFront    item 6, 7
	//   m_General_KeyPlan          m_bGeneralKeyPlan          item 6, 8
	//   m_General_Legend           m_bGeneralLegend           item 6, 9
	//   m_General_BasicNote        m_bGeneralBasicNote        item 6, 10
	//   m_General_ForceText        m_bGeneralForceText        item 6, 11
	//   m_General_ForceTextLow     m_bGeneralForceTextLow     item 6, 12
	//   m_General_Byundan          m_bGeneralByundan          item 6, 13
	//   m_General_MatchLine        m_bGeneralMatchLine        item 6, 14
	//   m_General_PyungDim         m_nGeneralPyungDim         item 6, 15
	//   m_General_DivDom           m_nGeneralDivDom           item 6, 16
	//   m_General_StyleDanmyunType m_nGeneralStyleDanmyunType item 6, 17
	//   m_General_JongCenterGir    m_bGeneralJongCenterGir    item 6, 18
	//   m_General_JongGenGirder    m_bGeneralJongGenGirder    item 6, 19
	//   m_General_JongGirder       m_nGeneralJongGirder       item 6, 20
	//   m_General_KeyPlanSplice    m_bGeneralSplice           item 6, 21
	//   m_General_KeyPlanJijumMark m_bGeneralJijumMark        item 6, 22
	//   m_General_KeyPlanCross     m_bGeneralCross            item 6, 23
	//   m_General_KeyPlanDimension m_bGeneralKeyDimension     item 6, 24
	//   m_General_KeyPlanDirection m_bGeneralDirection        item 6, 25
	//   m_General_JijumSymbol      m_bGeneralJijumSymbol      item 7, 0
	//   m_General_JijumSimple      m_bGeneralJijumSimple      item 7, 1
	//   m_General_MarkCross        m_bGeneralMarkCross        item 8, 0
	//   m_General_MarkStringer     m_bGeneralMarkStringer     item 8, 1
	//   m_General_JongLevel        m_bGeneralJongLevel        item 9
	//   m_General_NoteTableVert    m_bGeneralNoteTableVert    item 10
	//   m_General_TextStationPyung m_bGeneralTextStationPyung item 11, 0
	//   m_General_PlanLineInfo     m_bGeneralPlanLineInfo     item 11, 1
	//   m_General_TextStationJong  m_bGeneralTextStationJong  item 11, 2
	//   m_General_PyungDimCR       m_bGeneralPyungDimCr       item 11, 3
	//   m_General_PyungDimNormal   m_bGeneralPyungDimNormal   item 11, 4
	//   m_General_UnitsPerPage     m_nGeneralOutUnitCount     item 11, 5
	//   m_General_Scale            m_arrGeneralScale          item 12
	//   m_GeneralDim_PlanUpper     m_dwGenDimPlanTop          item 13, 0
	//   m_GeneralDim_PlanLower     m_dwGenDimPlanBottom       item 13, 1
	//   m_GeneralDim_JongUpper     m_dwGenDimSideTop          item 13, 2
	//   m_GeneralDim_JongLower     m_dwGenDimSideBottom       item 13, 3
	// (m_bGeneralPyungAllHalf and the three General bit sets are not archived.)
	CString& m_strGenDogakFile() { return m_items[0].s[1]; }
	CString& m_strGenXRefDogakFile() { return m_items[0].s[2]; }
	CString& m_strGenForwardText() { return m_items[0].s[3]; }
	CString& m_strGenBackwardText() { return m_items[0].s[4]; }
	int& m_bGenTitleNumber() { return m_items[1].i[0]; }
	CString& m_strGenDrawingNoPrefix() { return m_items[2].s[0]; }
	CWordArray& m_arrGenTitleNo() { return m_items[5].w; }
	// The 26 switches of item 6 by their place (kGeneral... below).
	int& GeneralSwitch(int nPlace) { return m_items[6].i[(size_t)nPlace]; }
	enum
	{
		kGeneralDivPlanJong, kGeneralBujeThick, kGeneralKeyPlanOneLine, kGeneralKeyPlanRover, kGeneralPlanView,
		kGeneralJongView, kGeneralFrontView, kGeneralVerTitleFront, kGeneralKeyPlan, kGeneralLegend,
		kGeneralBasicNote, kGeneralForceText, kGeneralForceTextLow, kGeneralByundan, kGeneralMatchLine,
		kGeneralPyungDim, kGeneralDivDom, kGeneralStyleDanmyunType, kGeneralJongCenterGir, kGeneralJongGenGirder,
		kGeneralJongGirder, kGeneralSplice, kGeneralJijumMark, kGeneralCross, kGeneralKeyDimension,
		kGeneralDirection
	};
	int& m_bGeneralJijumSymbol() { return m_items[7].i[0]; }
	int& m_bGeneralJijumSimple() { return m_items[7].i[1]; }
	int& m_bGeneralMarkCross() { return m_items[8].i[0]; }
	int& m_bGeneralMarkStringer() { return m_items[8].i[1]; }
	int& m_bGeneralJongLevel() { return m_items[9].i[0]; }
	int& m_bGeneralNoteTableVert() { return m_items[10].i[0]; }
	int& m_bGeneralTextStationPyung() { return m_items[11].i[0]; }
	int& m_bGeneralPlanLineInfo() { return m_items[11].i[1]; }
	int& m_bGeneralTextStationJong() { return m_items[11].i[2]; }
	int& m_bGeneralPyungDimCr() { return m_items[11].i[3]; }
	int& m_bGeneralPyungDimNormal() { return m_items[11].i[4]; }
	int& m_nGeneralOutUnitCount() { return m_items[11].i[5]; }
	std::vector<double>& m_arrGeneralScale() { return m_items[12].d; }
	// 64-bit flags n (0 plan top, 1 plan bottom, 2 side top, 3 side bottom).
	unsigned long long GetGenDim(int n) const
	{
		const auto& v = m_items[13].i;
		return (unsigned long long)(unsigned)v[(size_t)(2 * n)] | ((unsigned long long)(unsigned)v[(size_t)(2 * n + 1)] << 32);
	}
	void SetGenDim(int n, unsigned long long dw)
	{
		m_items[13].i[(size_t)(2 * n)] = (int)(unsigned)(dw & 0xFFFFFFFFu);
		m_items[13].i[(size_t)(2 * n + 1)] = (int)(unsigned)(dw >> 32);
	}

private:
	void ReadArchive(CArchive& ar);

	COptionHost* m_pHost = nullptr;
	mutable CCmdTable m_cmdTable;
	mutable bool m_bCmdTable = false;
};
