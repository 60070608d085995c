#pragma once
// The standard detail blocks the deck sheets draw from the installed data
// folder: <data folder>/BlockDavaro/<name>, the data folder being the one the
// document hands the sheet manager (CVelmoDrawStd::SetDataFolder).
//
// A block that is missing or cannot be read leaves its detail empty; the
// page still completes.  The progress text names such a file once per run
// of the program, so a drawing run over many pages does not repeat it.

#include <mfc/Afx.h>

class CDavaro;
class CVelmoDrawStd;

class CDeckBlockFile
{
public:
	static constexpr const char* kFixingDetail = "FixingDetail.dxf";
	static constexpr const char* kTUSequence = "TU_Sequence.dxf";
	static constexpr const char* kCenterReinforce = "CenterReinforceDetail.dxf";
	static constexpr const char* kLabJoint = "LabJointDetail.dxf";
	static constexpr const char* kSpaceBar = "SpaceBarDetail.dxf";

	// "<data folder>/BlockDavaro/<sName>"; a trailing separator of the
	// folder is dropped.  Empty when there is no sheet manager.
	static CString Path(const CVelmoDrawStd* pStd, const CString& sName);

	// Reads block sName into pBlock (normally an empty child drawing of the
	// part).  TRUE when the file was read and holds entities; otherwise
	// pBlock keeps what it had and the missing file is reported once, with
	// dPercent, the progress of the page where the detail stands.  The
	// blocks are drawn in paper millimetres: bToSheet brings the block to
	// pBlock's dimension scale (scaled about the origin, texts included), so
	// that it prints at its drawn size.
	static BOOL Read(CVelmoDrawStd* pStd, CDavaro* pBlock, const CString& sName, double dPercent = 0.0,
	                 BOOL bToSheet = FALSE);

	// The progress text of a block that could not be read.
	static CString MissingText(const CString& sName);

	// Forgets which files were reported (tests start each case afresh).
	static void ResetReported();
};
