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
// archive are generated from the one list in OptionFields.h.  The sheets
// know many of them by the option pages' names (m_Gen_DogakFile,
// m_General_DivDom, ...): OptionSheetNames.h pairs each such name with its
// field here.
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
// the items the archive's version holds and leaves the others as they were.
// A version above 17 is a later program's layout, which this one cannot
// know: it is refused (CNewerRecordException), nothing of it read.  A read
// goes into a copy first and is copied over the store only when the whole
// read succeeded, so a damaged or short archive throws and leaves the store
// as it was.
//
// The fields that are not archived (m_nReserved, m_nCurPage,
// m_bGeneralReserved, m_bGeneralPyungAllHalf, the three m_dwGeneral... bit
// sets, m_nHBracingReserved, m_nCrossBeamReserved, m_bVBracingKeyPlanSplice)
// are never touched by a read: a project opened starts from a new document's
// store, so they show their defaults there; an option file loaded into an
// open project leaves them as they are.
//
// Steel material table sheet ("강재 재료표"): option key, field (the sheet
// reads them under the same names in CSheetOptions).
//   BM_SANG … BM_SIZETYPE_TOTAL bits       m_dwBMSteelTables
//   PAINTMAKE_SANG … PAINTMAKE_SUMMARY bits m_dwBMPaintTables
//   WELDMAKE_SANG … WELDMAKE_WELDTHICK bits m_dwBMWeldTables
//   "강재집계표 테이블 수"                  m_nBMSteelTableCount
//   "강재집계표 LINE 수"                    m_nBMSteelLineCount
//   "도장집계표 테이블 수"                  m_nBMPaintTableCount
//   "도장집계표 LINE 수"                    m_nBMPaintLineCount
//   "용접집계표 테이블 수"                  m_nBMWeldTableCount
//   "용접집계표 LINE 수"                    m_nBMWeldLineCount
//
// Painting detail sheet ("도장 상세도"): option key, field (the sheet reads
// them under the same names in CSheetOptions).
//   bGirGen, bGirGenFront, bGirGenTable     m_bPaintGirGen, m_bPaintGirGenFront, m_bPaintGirGenTable
//   bSection, bSectionFront, bSectionTable  m_bPaintSection, m_bPaintSectionFront, m_bPaintSectionTable
//   bSplice, bSpliceUp, bSpliceWeb          m_bPaintSplice, m_bPaintSpliceUp, m_bPaintSpliceWeb
//   bSpliceDown, bSpliceTable               m_bPaintSpliceDown, m_bPaintSpliceTable
//   bCross, bCrossFront, bCrossPlan         m_bPaintCross, m_bPaintCrossFront, m_bPaintCrossPlan
//   bCrossTable                             m_bPaintCrossTable
//   "거더일반", "단면도", "현장이음", "가로보"  m_dPaintScaleGirGen, m_dPaintScaleSection,
//                                           m_dPaintScaleSplice, m_dPaintScaleCross
//
// Vertical- and horizontal-bracing detail sheets: option key, field (the
// sheets read them under the same names in CSheetOptions; the plan division
// and its unit are the girder general page's m_nGeneralDivDom, key
// "DIV_DOM", and m_nGeneralOutUnitCount, row "출력단위 개수").
//   VBracing_Plan                          m_bVBracingPlan
//   VBracing_Front                         m_bVBracingFront
//   VBracing_Detail                        m_bVBracingDetail
//   VBracing_AnchorBarDetail               m_bVBracingAnchorBarDetail
//   VBracing_BM                            m_bVBracingBm
//   VBracing_KeyPlan                       m_bVBracingKeyPlan
//   VBracing_Note                          m_bVBracingNote
//   VBracing_bDimension                    m_bVBracingDimTableDimension
//   VBracing_SPLICE                        m_bVBracingKeyPlanSplice
//   VBracing_JIJUMMARK                     m_bVBracingKeyPlanJijumMark
//   VBracing_CROSS                         m_bVBracingKeyPlanCross
//   VBracing_KEYDIMENSION                  m_bVBracingKeyPlanKeyDimension
//   VBracing_DIRECTION                     m_bVBracingKeyPlanDirection
//   VBracing_KEYPLAN_ONELINE               m_bVBracingKeyPlanOneLine
//   VBracing_KEYPLAN_ROVER                 m_bVBracingKeyPlanRover
//   (vertical-bracing scale grid, 8 rows)  m_arrVBracingScale
//   HBracing_Plan                          m_bHBracingPlan
//   HBracing_Detail                        m_bHBracingDetail
//   (horizontal-bracing scale grid, 4 rows) m_arrHBracingScale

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

private:
	void ReadArchive(CArchive& ar);

	COptionHost* m_pHost = nullptr;
	mutable CCmdTable m_cmdTable;
	mutable bool m_bCmdTable = false;
};
