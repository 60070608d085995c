/*
 * Copies the drawing options from the option store into a CSheetOptions, field by field and
 * roughly page by page. Most values pass unchanged; some scales, sizes and missing title numbers
 * are replaced by defaults on the way, in the copy only. Two unit counts are instead corrected in
 * the store itself before they are copied. Variable-length scale lists are emptied and refilled,
 * so repeated calls with the same target do not pile up entries.
 */
#include "Velmo2010/shell/SheetOptionsLink.h"

#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoUI/option/OptionStd.h"

// opt is not const because m_nCamberOutUnitCount and m_nSummaryOutUnitCount may be rewritten in
// it, so the caller's store can differ after the call. The names on the two sides often differ
// (m_strGenBackwardText feeds m_Gen_ReverseText), so go by the pairs below when tracing an option.
// A field of o that is not assigned here keeps what it held before.
void CopySheetOptions(COptionStd& opt, CSheetOptions& o)
{
	o.m_Gen_DogakFile = opt.m_strGenDogakFile;
	o.m_Gen_XRefDogakFile = opt.m_strGenXRefDogakFile;
	o.m_Gen_ForwardText = opt.m_strGenForwardText;
	o.m_Gen_ReverseText = opt.m_strGenBackwardText;
	o.m_Gen_NumberInTitle = opt.m_bGenTitleNumber;
	o.m_Gen_DrawingNoPrefix = opt.m_strGenDrawingNoPrefix;
	o.m_General_DivDom = opt.m_nGeneralDivDom;
	o.m_General_UnitsPerPage = opt.m_nGeneralOutUnitCount;
	o.m_General_DivPlanJong = opt.m_bGeneralDivPlanJong;
	// The loop writes slots 0 to 3 whatever the size of the stored array, so no scale of an
	// earlier copy survives. With 0.0 as the default, a stored -5 arrives as 0.0: no working scale
	// is chosen here, and whoever reads m_General_Scale has to deal with the zero.
	for (int i = 0; i < 4; ++i)
		o.m_General_Scale[i] = COptionStd::GetScaleAt(opt.m_arrGeneralScale, i, 0.0);  // <= 0 takes the default
	o.m_General_PlanView = opt.m_bGeneralPlanView;
	o.m_General_FrontView = opt.m_bGeneralFrontView;
	o.m_General_VerTitleFront = opt.m_bGeneralVerTitleFront;
	o.m_General_JongView = opt.m_bGeneralJongView;
	o.m_General_JongCenterGir = opt.m_bGeneralJongCenterGir;
	o.m_General_JongGenGirder = opt.m_bGeneralJongGenGirder;
	o.m_General_KeyPlan = opt.m_bGeneralKeyPlan;
	// Rover in the store becomes Rotate here, while the cross-beam, bracing and deck pages keep
	// Rover on both sides; a search for one name misses the other.
	o.m_General_KeyPlanRotate = opt.m_bGeneralKeyPlanRover;
	o.m_General_KeyPlanDimension = opt.m_bGeneralKeyDimension;
	o.m_General_BasicNote = opt.m_bGeneralBasicNote;
	o.m_General_Legend = opt.m_bGeneralLegend;
	o.m_General_NoteTableVert = opt.m_bGeneralNoteTableVert;
	o.m_General_MatchLine = opt.m_bGeneralMatchLine;
	o.m_General_PyungDim = opt.m_nGeneralPyungDim;
	o.m_General_ForceText = opt.m_bGeneralForceText;
	o.m_General_ForceTextLow = opt.m_bGeneralForceTextLow;
	// Top and Bottom in the store are Upper and Lower here, and Side is Jong. The detail page's
	// four dimension values further down pair up the same way.
	o.m_GeneralDim_PlanUpper = opt.m_dwGenDimPlanTop;
	o.m_GeneralDim_PlanLower = opt.m_dwGenDimPlanBottom;
	o.m_GeneralDim_JongUpper = opt.m_dwGenDimSideTop;
	o.m_GeneralDim_JongLower = opt.m_dwGenDimSideBottom;
	o.m_Detail_DivDom = opt.m_nDetailDivDom;
	o.m_Detail_CrossBeamPerPage = opt.m_nDetailCrossBeamDivCount;
	// Emptied first because the loop appends; without this a second call would put the new scales
	// behind the old ones, and readers would still find the old values at the low indexes.
	o.m_Detail_Scale.clear();
	// A non-positive entry is appended as 0.0 instead of being skipped, so entry i keeps its
	// index: stored 20, 0, 30 gives 20, 0, 30 and not 20, 30. The list is as long as the stored
	// array, and empty when that is empty.
	for (int i = 0; i < (int)opt.m_arrDetailScale.GetSize(); ++i)
		o.m_Detail_Scale.push_back(COptionStd::GetScaleAt(opt.m_arrDetailScale, i, 0.0));  // <= 0 takes the default
	o.m_Detail_PlanView = opt.m_bDetailPlanView;
	o.m_Detail_JongView = opt.m_bDetailJongView;
	o.m_Detail_DanView = opt.m_bDetailDanView;
	o.m_Detail_BasicNote = opt.m_bDetailBasicNote;
	o.m_Detail_NoteTableVert = opt.m_bDetailNoteTableVert;
	o.m_Detail_SolePlate = opt.m_bDetailSolePlate;
	o.m_Detail_VStiff = opt.m_bDetailVstiff;
	o.m_Detail_HStiff = opt.m_bDetailHstiff;
	o.m_Detail_VStiffAll = opt.m_bDetailVstiffAll;
	o.m_Detail_MaxSubDetail = opt.m_nDetailMaxSubDetailCount;
	o.m_Detail_WeldDetail = opt.m_bDetailWeldDet;
	o.m_Detail_FieldWeldDetail = opt.m_bDetailFieldWeldDet;
	o.m_Detail_KeyPlan = opt.m_bDetailKeyPlan;
	// From here to m_bDetailDirection the store's names lack "KeyPlan", yet the values steer the
	// key plan of the detail page, not the detail views themselves.
	o.m_Detail_KeyPlanSplice = opt.m_bDetailSplice;
	o.m_Detail_KeyPlanJijumMark = opt.m_bDetailJijumMark;
	o.m_Detail_KeyPlanCross = opt.m_bDetailCross;
	o.m_Detail_KeyPlanDimension = opt.m_bDetailKeyDimension;
	o.m_Detail_KeyPlanDirection = opt.m_bDetailDirection;
	o.m_Detail_KeyPlanOneLine = opt.m_bDetailKeyPlanOneLine;
	o.m_Detail_Legend = opt.m_bDetailLegend;
	o.m_Detail_SttEndStationPyung = opt.m_bDetailSttEndStationPyung;
	o.m_Detail_PierAbutPyung = opt.m_bDetailPierAbutPyung;
	o.m_Detail_UpWeldGrind = opt.m_bDetailUpWeldGrind;
	o.m_Detail_DnWeldGrind = opt.m_bDetailDnWeldGrind;
	o.m_Detail_JongLevel = opt.m_bDetailJongLevel;
	o.m_Detail_VStiffJewon = opt.m_bDetailVstiffJewon;
	o.m_Detail_VStiffLeftRightView = opt.m_bDetailVStiffLeftRighView;
	o.m_Detail_SectionMarkJong = opt.m_bDetailSectionMarkJong;
	o.m_Detail_SolePlateJong = opt.m_bDetailSolePlateJong;
	o.m_Detail_PierAbutJong = opt.m_bDetailPierAbutJong;
	// A general option among the detail ones. Its place does not matter: no line here reads a
	// value back from o, so plain copies may be reordered freely; only the two store corrections
	// must stay ahead of their copies.
	o.m_General_BujeThick = opt.m_bGeneralBujeThick;
	o.m_DetailDim_PlanUpper = opt.m_dwDetDimPlanTop;
	o.m_DetailDim_PlanLower = opt.m_dwDetDimPlanBottom;
	o.m_DetailDim_JongUpper = opt.m_dwDetDimSideTop;
	o.m_DetailDim_JongLower = opt.m_dwDetDimSideBottom;
	// Steel material tables.
	o.m_dwBMSteelTables = (unsigned long)opt.m_dwBMSteelTables;
	// unsigned long has at least 32 bits on every platform, so a 32-bit store value comes through
	// the cast whole.
	o.m_dwBMPaintTables = (unsigned long)opt.m_dwBMPaintTables;
	o.m_dwBMWeldTables = (unsigned long)opt.m_dwBMWeldTables;
	o.m_nBMSteelTableCount = opt.m_nBMSteelTableCount;
	o.m_nBMSteelLineCount = opt.m_nBMSteelLineCount;
	o.m_nBMPaintTableCount = opt.m_nBMPaintTableCount;
	o.m_nBMPaintLineCount = opt.m_nBMPaintLineCount;
	o.m_nBMWeldTableCount = opt.m_nBMWeldTableCount;
	o.m_nBMWeldLineCount = opt.m_nBMWeldLineCount;
	// Fills all 18 slots. The size is tested before GetAt, so a short array is not read past its
	// end: with 5 stored numbers, slots 0 to 4 take them and slots 5 to 17 become 1. Only missing
	// entries get the 1; a stored 0 is copied as 0. Entries beyond the eighteenth are ignored.
	for (int i = 0; i < 18; ++i)
		o.m_Gen_TitleNumber[i] = i < (int)opt.m_arrGenTitleNo.GetSize() ? (long)opt.m_arrGenTitleNo.GetAt(i) : 1;
	o.m_Camber_Type = opt.m_nCamberType;
	o.m_Camber_DivType = opt.m_nCamberDivType;
	// The camber sheet counts at least one span per page; the store keeps it so.
	if (opt.m_nCamberOutUnitCount < 1)
		opt.m_nCamberOutUnitCount = 1;
	// Has to follow the correction above, so that the store and o agree: a stored 0 or -3 is now 1
	// in both, while 4 stays 4.
	o.m_Camber_DivSpanCount = opt.m_nCamberOutUnitCount;
	o.m_Camber_Table = opt.m_bCamberTable;
	o.m_Camber_AllGirder = opt.m_bCamberAllGirder;
	o.m_Camber_AllGirderFull = opt.m_bCamberAllGirderFull;
	o.m_Camber_Legend = opt.m_bCamberLegend;
	o.m_Camber_TableColumnCount = opt.m_nCamberTableColumns;
	// Here the fallback is a real scale and goes into the copy only; the store keeps its
	// non-positive value, unlike the span count above. A stored 0 gives 200 and 100 stays 100.
	// Since the test asks for greater than zero, a NaN also ends up as the default.
	o.m_Camber_ScaleHor = opt.m_dCamberScaleHor > 0 ? opt.m_dCamberScaleHor : 200.0;
	o.m_Camber_ScaleVer = opt.m_dCamberScaleVer > 0 ? opt.m_dCamberScaleVer : 200.0;
	o.m_Camber_RowHeight = opt.m_dCamberTableRowHeight > 0 ? opt.m_dCamberTableRowHeight : 1.0;
	o.m_LineInfo_PlanInfoTable = opt.m_bLineInfoPlanInfoTable;
	o.m_LineInfo_PlanInfoTableIP = opt.m_bLineInfoPlanInfoTableIP;
	o.m_LineInfo_PlanGrid = opt.m_bLineInfoPlanGrid;
	o.m_LineInfo_JongDanLine = opt.m_bLineInfoJongDanLine;
	o.m_LineInfo_PyungubaePlanChainUnit = opt.m_bLineInfoPyungubaePlanChainUnit;
	o.m_LineInfo_PyungubaePlanLeft = opt.m_bLineInfoPyungubaePlanLeft;
	o.m_LineInfo_PyungubaePlanRight = opt.m_bLineInfoPyungubaePlanRight;
	o.m_LineInfo_PyungubaePlanInfoLeft = opt.m_bLineInfoPyungubaePlanInfoLeft;
	o.m_LineInfo_PyungubaePlanInfoRight = opt.m_bLineInfoPyungubaePlanInfoRight;
	o.m_LineInfo_PyungubaePlanLineInfo = opt.m_bLineInfoPyungubaePlanLineInfo;
	// The line information scales follow the camber rule, each with its own fallback. The
	// horizontal and vertical Jong scales fall back to 1200 and 200, a ratio of 6 to 1, so
	// changing just one of these defaults alters the proportions of a drawing that relies on both.
	o.m_LineInfo_ScalePlan = opt.m_dLineInfoScalePlan > 0 ? opt.m_dLineInfoScalePlan : 1200.0;
	o.m_LineInfo_ScaleJongHor = opt.m_dLineInfoScaleJongHor > 0 ? opt.m_dLineInfoScaleJongHor : 1200.0;
	o.m_LineInfo_ScaleJongVer = opt.m_dLineInfoScaleJongVer > 0 ? opt.m_dLineInfoScaleJongVer : 200.0;
	o.m_LineInfo_ScalePyungubae = opt.m_dLineInfoScalePyungubae > 0 ? opt.m_dLineInfoScalePyungubae : 1200.0;
	o.m_LineInfo_PyungubaeVerRatio = opt.m_dLineInfoPyungubaeVerRatio > 0 ? opt.m_dLineInfoPyungubaeVerRatio : 600.0;
	// Cross-beam detail page.
	o.m_bCrossBeamSummary = opt.m_bCrossBeamSummary;
	o.m_bCrossBeamPyung = opt.m_bCrossBeamPyung;
	o.m_bCrossBeamTable = opt.m_bCrossBeamTable;
	o.m_bCrossBeamFront = opt.m_bCrossBeamFront;
	o.m_bCrossBeamReserved1 = opt.m_bCrossBeamReserved1;
	o.m_bCrossBeamPlanUpper = opt.m_bCrossBeamPlanUpper;
	o.m_bCrossBeamPlanLower = opt.m_bCrossBeamPlanLower;
	o.m_bCrossBeamSangse = opt.m_bCrossBeamSangse;
	o.m_bCrossBeamGassetUpperDetail = opt.m_bCrossBeamGassetUpperDetail;
	o.m_bCrossBeamGassetLowerDetail = opt.m_bCrossBeamGassetLowerDetail;
	o.m_bCrossBeamVStiffDetail = opt.m_bCrossBeamVStiffDetail;
	o.m_bCrossBeamAnchorBarDetail = opt.m_bCrossBeamAnchorBarDetail;
	o.m_bCrossBeamBM = opt.m_bCrossBeamBM;
	o.m_bCrossBeamBKSupport = opt.m_bCrossBeamBKSupport;
	o.m_bCrossBeamAllGirder = opt.m_bCrossBeamAllGirder;
	o.m_bCrossBeamTwoDrawing = opt.m_bCrossBeamTwoDrawing;
	o.m_bCrossBeamKeyPlan = opt.m_bCrossBeamKeyPlan;
	o.m_bCrossBeamKeyPlanSplice = opt.m_bCrossBeamKeyPlanSplice;
	o.m_bCrossBeamKeyPlanJijumMark = opt.m_bCrossBeamKeyPlanJijumMark;
	o.m_bCrossBeamKeyPlanCross = opt.m_bCrossBeamKeyPlanCross;
	o.m_bCrossBeamKeyPlanKeyDimension = opt.m_bCrossBeamKeyPlanKeyDimension;
	o.m_bCrossBeamKeyPlanDirection = opt.m_bCrossBeamKeyPlanDirection;
	o.m_bCrossBeamKeyPlanOneLine = opt.m_bCrossBeamKeyPlanOneLine;
	o.m_bCrossBeamKeyPlanRover = opt.m_bCrossBeamKeyPlanRover;
	// The dimension table has its own set of marks, separate from the key plan set above, so
	// switching one leaves the other alone. The sets are not identical: Rover exists only for the
	// key plan, LineInfo only for the table.
	o.m_bCrossBeamDimTableSplice = opt.m_bCrossBeamDimTableSplice;
	o.m_bCrossBeamDimTableJiJumMark = opt.m_bCrossBeamDimTableJiJumMark;
	o.m_bCrossBeamDimTableCross = opt.m_bCrossBeamDimTableCross;
	o.m_bCrossBeamDimTableDimension = opt.m_bCrossBeamDimTableDimension;
	o.m_bCrossBeamDimTableDirection = opt.m_bCrossBeamDimTableDirection;
	o.m_bCrossBeamDimTableOneline = opt.m_bCrossBeamDimTableOneline;
	o.m_bCrossBeamDimTableLineInfo = opt.m_bCrossBeamDimTableLineInfo;
	o.m_nCrossBeamType = opt.m_nCrossBeamType;
	o.m_nCrossBeamDimTableColumns = opt.m_nCrossBeamDimTableColumns;
	// Defaulted like the camber scales: in the copy only, and only when the stored value is not
	// above zero.
	o.m_dCrossBeamDimTableScaleHor = opt.m_dCrossBeamDimTableScaleHor > 0 ? opt.m_dCrossBeamDimTableScaleHor : 200.0;
	o.m_dCrossBeamDimTableScaleVer = opt.m_dCrossBeamDimTableScaleVer > 0 ? opt.m_dCrossBeamDimTableScaleVer : 200.0;
	o.m_arrCrossBeamScale.clear();
	// Same rule as the detail scales: the list was cleared just before, positions are kept, and a
	// non-positive entry becomes 0.0.
	for (int i = 0; i < (int)opt.m_arrCrossBeamScale.GetSize(); ++i)
		o.m_arrCrossBeamScale.push_back(COptionStd::GetScaleAt(opt.m_arrCrossBeamScale, i, 0.0));  // <= 0 takes the default
	// End of the cross-beam detail page.

	// Painting detail page.
	o.m_bPaintGirGen = opt.m_bPaintGirGen;
	o.m_bPaintGirGenFront = opt.m_bPaintGirGenFront;
	o.m_bPaintGirGenTable = opt.m_bPaintGirGenTable;
	o.m_bPaintSection = opt.m_bPaintSection;
	o.m_bPaintSectionFront = opt.m_bPaintSectionFront;
	o.m_bPaintSectionTable = opt.m_bPaintSectionTable;
	o.m_bPaintSplice = opt.m_bPaintSplice;
	o.m_bPaintSpliceUp = opt.m_bPaintSpliceUp;
	o.m_bPaintSpliceWeb = opt.m_bPaintSpliceWeb;
	o.m_bPaintSpliceDown = opt.m_bPaintSpliceDown;
	o.m_bPaintSpliceTable = opt.m_bPaintSpliceTable;
	o.m_bPaintCross = opt.m_bPaintCross;
	o.m_bPaintCrossFront = opt.m_bPaintCrossFront;
	o.m_bPaintCrossPlan = opt.m_bPaintCrossPlan;
	o.m_bPaintCrossTable = opt.m_bPaintCrossTable;
	// The four painting scales are handed over as stored, zero included; no default is put in
	// here, unlike for the camber and line information scales.
	o.m_dPaintScaleGirGen = opt.m_dPaintScaleGirGen;
	o.m_dPaintScaleSection = opt.m_dPaintScaleSection;
	o.m_dPaintScaleSplice = opt.m_dPaintScaleSplice;
	o.m_dPaintScaleCross = opt.m_dPaintScaleCross;
	// End of the painting detail page.

	// Vertical- and horizontal-bracing detail pages.
	o.m_bVBracingPlan = opt.m_bVBracingPlan;
	o.m_bVBracingFront = opt.m_bVBracingFront;
	o.m_bVBracingDetail = opt.m_bVBracingDetail;
	o.m_bVBracingAnchorBarDetail = opt.m_bVBracingAnchorBarDetail;
	o.m_bVBracingBm = opt.m_bVBracingBm;
	o.m_bVBracingKeyPlan = opt.m_bVBracingKeyPlan;
	o.m_bVBracingNote = opt.m_bVBracingNote;
	o.m_bVBracingDimTableDimension = opt.m_bVBracingDimTableDimension;
	o.m_bVBracingKeyPlanSplice = opt.m_bVBracingKeyPlanSplice;
	o.m_bVBracingKeyPlanJijumMark = opt.m_bVBracingKeyPlanJijumMark;
	o.m_bVBracingKeyPlanCross = opt.m_bVBracingKeyPlanCross;
	o.m_bVBracingKeyPlanKeyDimension = opt.m_bVBracingKeyPlanKeyDimension;
	o.m_bVBracingKeyPlanDirection = opt.m_bVBracingKeyPlanDirection;
	o.m_bVBracingKeyPlanOneLine = opt.m_bVBracingKeyPlanOneLine;
	o.m_bVBracingKeyPlanRover = opt.m_bVBracingKeyPlanRover;
	// The vertical and horizontal bracing lists are each rebuilt to the length of their own stored
	// array, so the two may differ in length and an index valid in one need not exist in the
	// other.
	o.m_arrVBracingScale.clear();
	for (int i = 0; i < (int)opt.m_arrVBracingScale.GetSize(); ++i)
		o.m_arrVBracingScale.push_back(COptionStd::GetScaleAt(opt.m_arrVBracingScale, i, 0.0));  // <= 0 takes the default
	o.m_bHBracingPlan = opt.m_bHBracingPlan;
	o.m_bHBracingDetail = opt.m_bHBracingDetail;
	o.m_arrHBracingScale.clear();
	for (int i = 0; i < (int)opt.m_arrHBracingScale.GetSize(); ++i)
		o.m_arrHBracingScale.push_back(COptionStd::GetScaleAt(opt.m_arrHBracingScale, i, 0.0));
	// End of the bracing detail pages.

	// General plan, bearing layout, section summary and field splice pages.
	o.m_PlanGen_PlaneIp = opt.m_bPlanGenPlaneIp;
	o.m_PlanGen_PlaneChain = opt.m_bPlanGenPlaneChain;
	o.m_Shoe_bShoeCoord = opt.m_Shoe_bShoeCoord;
	o.m_Shoe_bTableCoord = opt.m_Shoe_bTableCoord;
	o.m_Shoe_bTableShoeBM = opt.m_Shoe_bTableShoeBM;
	o.m_Shoe_bTableLegend = opt.m_Shoe_bTableLegend;
	o.m_Elev_bTable = opt.m_Elev_bTable;
	o.m_Elev_bSection = opt.m_Elev_bSection;
	o.m_Elev_bShoeDetail = opt.m_Elev_bShoeDetail;
	o.m_Shoe_bCoordZ = opt.m_Shoe_bCoordZ;
	o.m_Shoe_bAngle = opt.m_Shoe_bAngle;
	o.m_Shoe_bSttEndXY = opt.m_Shoe_bSttEndXY;
	o.m_Shoe_bCLSttEndXY = opt.m_Shoe_bCLSttEndXY;
	o.m_Shoe_bSpanCenter = opt.m_Shoe_bSpanCenter;
	o.m_Shoe_bTotalCenter = opt.m_Shoe_bTotalCenter;
	// Five separately named store values are packed into one array, where only the position tells
	// them apart: 0 horizontal, 1 vertical, 2 elevation table, 3 section, 4 detail. Changing this
	// order would swap scales without any compile error.
	o.m_Shoe_Scale[0] = opt.m_dShoeScaleHor;
	o.m_Shoe_Scale[1] = opt.m_dShoeScaleVer;
	o.m_Shoe_Scale[2] = opt.m_dShoeScaleElevTable;
	o.m_Shoe_Scale[3] = opt.m_dShoeScaleSection;
	o.m_Shoe_Scale[4] = opt.m_dShoeScaleDetail;
	o.m_Shoe_TableSupportCount = opt.m_nShoeTableSupportCount;
	// A zero "출력단위 개수" is repaired in the store itself; it is saved with the options.
	if (opt.m_nSummaryOutUnitCount == 0)
		opt.m_nSummaryOutUnitCount = 1;
	o.m_Summary_DivDom = opt.m_nSummaryDivDom;
	// Read after the correction above, so a stored 0 gives 1 here and in the store, and 3 stays 3.
	// That test is for exactly zero, whereas the camber count is tested for less than one.
	o.m_Summary_UnitCount = opt.m_nSummaryOutUnitCount;
	o.m_Summary_Scale = opt.m_dSummaryScale;
	o.m_Summary_MomentSize = opt.m_dSummaryMomentSize;
	o.m_Summary_GirderHeight = opt.m_dSummaryGirderHeight;
	o.m_Splice_TopFlange = opt.m_bSpliceTopFlange;
	o.m_Splice_WebFlange = opt.m_bSpliceWebFlange;
	o.m_Splice_BottomFlange = opt.m_bSpliceBottomFlange;
	o.m_Splice_Jewon = opt.m_nSpliceJewon;
	o.m_Splice_AllGirder = opt.m_bSpliceAllGirder;
	// Unlike the other GetScaleAt loops, this one passes a usable default: a stored 0 becomes 20
	// and a stored 15 stays 15. Exactly three slots are written, whatever the size of the stored
	// array.
	for (int i = 0; i < 3; ++i)
		o.m_Splice_Scale[i] = COptionStd::GetScaleAt(opt.m_arrSpliceScale, i, 20.0);
	// End of the general plan, bearing, summary and splice pages.
	// Deck sheets.
	o.m_bSlabGenPlanView = opt.m_bSlabGenPlanView;
	o.m_nSlabGenPlanDimOpt = opt.m_nSlabGenPlanViewDimOpt;
	o.m_bSlabGenJongView = opt.m_bSlabGenJongView;
	o.m_bSlabGenFrontView = opt.m_bSlabGenFrontView;
	o.m_bSlabGenFrontViewLeft = opt.m_bSlabGenFrontViewLeft;
	o.m_bSlabGenFrontViewRight = opt.m_bSlabGenFrontViewRight;
	o.m_bSlabGenFrontDetView = opt.m_bSlabGenFrontDetView;
	o.m_bSlabGenSectionAA = opt.m_bSlabGenSectionAa;
	o.m_bSlabGenSectionBB = opt.m_bSlabGenSectionBb;
	o.m_bSlabGenSectionCC = opt.m_bSlabGenSectionCc;
	o.m_bSlabGenGuideWall = opt.m_bSlabGenGuideWall;
	o.m_bSlabGenNotch = opt.m_bSlabGenNotch;
	o.m_nSlabGenNotchType = opt.m_nSlabGenNotchType;
	o.m_bSlabGenKeyPlan = opt.m_bSlabGenKeyPlan;
	o.m_bSlabGenKeyPlanRover = opt.m_bSlabGenKeyPlanRover;
	o.m_bSlabGenSplice = opt.m_bSlabGenSplice;
	o.m_bSlabGenJijumMark = opt.m_bSlabGenJijumMark;
	o.m_bSlabGenCross = opt.m_bSlabGenCross;
	o.m_bSlabGenKeyDimension = opt.m_bSlabGenKeyDimension;
	o.m_bSlabGenDirection = opt.m_bSlabGenDirection;
	o.m_bSlabGenKeyPlanOneLine = opt.m_bSlabGenKeyPlanOneLine;
	o.m_nSlabGenDivType = opt.m_nSlabGenDivType;
	// What the store calls OutUnitCount has a different name here depending on the page:
	// UnitsPerPage (general), DivSpanCount (camber), UnitCount (summary), DivUnit (deck and
	// tendon). The deck and tendon counts are copied without a correction.
	o.m_nSlabGenDivUnit = opt.m_nSlabGenOutUnitCount;
	o.m_bSlabGenMatchLine = opt.m_bSlabGenMatchLine;
	o.m_bSlabGenDimTable = opt.m_bSlabGenDimTable;
	o.m_nSlabGenDimTableType = opt.m_nSlabGenDimTableType;
	o.m_bSlabGenDimTablePyungubae = opt.m_bSlabGenDimTablePyungubae;
	o.m_bSlabGenLineInfo = opt.m_bSlabGenLineInfo;
	o.m_bSlabGenUpperSlabLeftDim = opt.m_bSlabGenUpperSlabLeftDim;
	o.m_bSlabGenUpperJiganLeftDim = opt.m_bSlabGenUpperJiganLeftDim;
	o.m_bSlabGenLowerSlabRightDim = opt.m_bSlabGenLowerSlabRightDim;
	o.m_bSlabGenLowerJiganRightDim = opt.m_bSlabGenLowerJiganRightDim;
	o.m_dSlabGenScale = opt.m_dSlabGenScaleGeneral;
	// The store's names tell which section each letter pair stands for: AA is the girder section,
	// BB the girder centre section and CC the cross-beam section, while FrontDet takes the cross
	// section scale. Keep these pairs together, as the names alone would not reveal a mix-up.
	o.m_dSlabGenScaleFrontDet = opt.m_dSlabGenScaleCrossSection;
	o.m_dSlabGenScaleSectionAA = opt.m_dSlabGenScaleGirderSection;
	o.m_dSlabGenScaleSectionBB = opt.m_dSlabGenScaleGirderCenterSection;
	o.m_dSlabGenScaleSectionCC = opt.m_dSlabGenScaleCrossBeamSection;
	o.m_dSlabGenScaleGuardWall = opt.m_dSlabGenScaleGuardFence;
	o.m_dSlabGenScaleNotch = opt.m_dSlabGenScaleNotch;
	o.m_dSlabGenNotchHeight = opt.m_dSlabGenNotchHeight;
	o.m_dSlabGenNotchTopWidth = opt.m_dSlabGenNotchTopWidth;
	o.m_dSlabGenNotchBottomWidth = opt.m_dSlabGenNotchBottomWidth;
	// The store's Summary scales of the deck page feed the Key scales here; they have nothing to
	// do with m_dSummaryScale, which belongs to the section summary page.
	o.m_dSlabGenKeyScaleHor = opt.m_dSlabGenSummaryScaleHor;
	o.m_dSlabGenKeyScaleVer = opt.m_dSlabGenSummaryScaleVer;
	o.m_dSlabGenDimTableScale = opt.m_dSlabGenDimTableScale;
	o.m_dSlabGenDimTableHeightFactor = opt.m_dSlabGenDimTableHeightFactor;
	o.m_dSlabGenDimTableWidthFactor = opt.m_dSlabGenDimTableWidthFactor;
	o.m_bTendonPlanView = opt.m_bTendonPlanView;
	o.m_bTendonSectionAA = opt.m_bTendonSectionAa;
	o.m_nTendonDivType = opt.m_nTendonDivType;
	o.m_nTendonDivUnit = opt.m_nTendonOutUnitCount;
	o.m_bTendonMatchLine = opt.m_bTendonMatchLine;
	// The plan scale becomes the tendon sheet's plain m_dTendonScale; section AA has a scale of
	// its own, independent of the deck page's section AA.
	o.m_dTendonScale = opt.m_dTendonScalePlan;
	o.m_dTendonScaleSectionAA = opt.m_dTendonScaleSectionAA;
	o.m_bTUGirderPlan = opt.m_bTUGirderPlan;
	o.m_bTUGirderJong = opt.m_bTUGirderJong;
	o.m_bTUGirderDetail = opt.m_bTUGirderDetail;
	o.m_bTUGirderDetailSteel = opt.m_bTUGirderDetailSteel;
	o.m_bTUGirderTableSteel = opt.m_bTUGirderTableSteel;
	o.m_nTUGirderTrimType = opt.m_nTUGirderTrimType;
	// ScaleRebar in the store is the plain m_dTUGirderScale here, next to the separate section
	// scale; both are copied as stored, with no default.
	o.m_dTUGirderScale = opt.m_dTUGirderScaleRebar;
	o.m_dTUGirderScaleSection = opt.m_dTUGirderScaleSection;
}
