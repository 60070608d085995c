#pragma once
// The preview of a transverse frame model shared by the lateral
// distribution steps: the model, the loads of one case (and, when asked, its
// result forces), the barriers, the joint and load dimension chains, and a
// frame around it all.  Also the proposed path of the models' solver input.

#include <DavaroGeo/DPointArray.h>
#include <mfc/Afx.h>

#include <vector>

class CComboBox;
class CGeneralBaseStd;
class CDavaro;
class CFEMManage;
class CVelmoCalcStd;

namespace cross_model
{
// The joints' horizontal reach (model metres).
struct CrossModelSpan
{
	double xLeft = 0.0;
	double xRight = 0.0;
};
CrossModelSpan CrossModelExtent(const CFEMManage* pFEM);

// The barrier outlines over model pFEM as closed polygons in its metres:
// the barriers of the deck edges with their outer faces on the model's ends,
// one between them at its distance from the deck's left edge.
std::vector<CDPointArray> BarrierOutlines(CGeneralBaseStd* pStd, const CFEMManage* pFEM);

// Draws model pFEM with the loads of case nCase into pView (emptied first);
// bResult adds the result forces of the case.  Texts, marks and the frame
// margin are sized as on a drawing at scale 0.1 in metres.
void DrawPreview(CGeneralBaseStd* pStd, CDavaro* pView, CFEMManage* pFEM, long nCase, BOOL bResult);

// The proposed base of the solver input files: the project path cut before
// its first "." followed by szSuffix; a project never saved proposes the user
// data folder.
// The element dimension chain of a model below it, added to pView: for each
// element its horizontal length (mm, thousands grouped) from 8 units below
// its start joint, then the overall length as a second line; text height
// 1.3 on the drawing style of dimensions (element 40), direction "BOTTOM".
void DrawElementDimensions(CGeneralBaseStd* pStd, CDavaro* pView, CFEMManage* pFEM);

// A length in metres as whole millimetres grouped by three ("12,500").
CString GroupedMillimetres(double dMetre);

// The extension of the solver input files.
constexpr const char* kInputExtension = "s2k";

// The base of the input files beside the project: its path without the
// extension of the file name, then szSuffix ("/w/pa.th/x.y.brp" and "풍하중"
// give "/w/pa.th/x.y풍하중").  A project never saved proposes the user data
// folder.
CString ProposedInputPath(const CString& projectPath, const CString& szSuffix);

// A typed base loses only a trailing ".s2k" (any case), the files' own
// extension: a base like "x.y풍하중" keeps every "." of the project's name.
CString CutInputExtension(const CString& szPath);

// Writes every model as "<base>NN.s2k" (NN from 01); a file that cannot be
// written is reported by name and the others are still written.  The
// written paths go to arrWritten.  TRUE when every file was written.
BOOL WriteInputFiles(const CString& szBase, CFEMManage* const* ppFem, long nFem, CStringArray& arrWritten);

// The two sets of transverse frame models the steps write for the solver.
enum class CrossModelSet
{
	LateralDistribution,
	Wind
};

// The number of models of one set of the calculation manager, and model i
// of that set (null outside the set).
long ModelCount(const CVelmoCalcStd& calc, CrossModelSet set);
CFEMManage* ModelOf(const CVelmoCalcStd& calc, CrossModelSet set, long i);

// Fills combo with one line per lateral distribution model of pStd's
// calculation manager, "횡분배 n - " and the station of its section, and
// selects the first.
void FillLateralModelList(CComboBox& combo, CGeneralBaseStd* pStd);

// Writes the models of one set of pCalcStd as WriteInputFiles does and shows
// the written files in the result text window; FALSE without a calculation
// manager or when a file could not be written.
BOOL WriteAndShowInputFiles(const CString& szBase, CVelmoCalcStd* pCalcStd, CrossModelSet set, CStringArray& arrWritten);
}
