#include "Velmo2010/shell/SheetOptionsLink.h"

#include "VelmoDraw/sheets/SheetOptions.h"
#include "VelmoUI/option/OptionStd.h"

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
	for (int i = 0; i < 4; ++i)
		o.m_General_Scale[i] = COptionStd::GetScaleAt(opt.m_arrGeneralScale, i, 0.0);  // <= 0 takes the default
	o.m_General_PlanView = opt.m_bGeneralPlanView;
	o.m_General_FrontView = opt.m_bGeneralFrontView;
	o.m_General_VerTitleFront = opt.m_bGeneralVerTitleFront;
	o.m_General_JongView = opt.m_bGeneralJongView;
	o.m_General_JongCenterGir = opt.m_bGeneralJongCenterGir;
	o.m_General_JongGenGirder = opt.m_bGeneralJongGenGirder;
	o.m_General_KeyPlan = opt.m_bGeneralKeyPlan;
	o.m_General_KeyPlanRotate = opt.m_bGeneralKeyPlanRover;
	o.m_General_KeyPlanDimension = opt.m_bGeneralKeyDimension;
	o.m_General_BasicNote = opt.m_bGeneralBasicNote;
	o.m_General_Legend = opt.m_bGeneralLegend;
	o.m_General_NoteTableVert = opt.m_bGeneralNoteTableVert;
	o.m_General_MatchLine = opt.m_bGeneralMatchLine;
	o.m_General_PyungDim = opt.m_nGeneralPyungDim;
	o.m_General_ForceText = opt.m_bGeneralForceText;
	o.m_General_ForceTextLow = opt.m_bGeneralForceTextLow;
	o.m_GeneralDim_PlanUpper = opt.m_dwGenDimPlanTop;
	o.m_GeneralDim_PlanLower = opt.m_dwGenDimPlanBottom;
	o.m_GeneralDim_JongUpper = opt.m_dwGenDimSideTop;
	o.m_GeneralDim_JongLower = opt.m_dwGenDimSideBottom;
	for (int i = 0; i < 18; ++i)
		o.m_Gen_TitleNumber[i] = i < (int)opt.m_arrGenTitleNo.GetSize() ? (long)opt.m_arrGenTitleNo.GetAt(i) : 1;
	o.m_Camber_Type = opt.m_nCamberType;
	o.m_Camber_DivType = opt.m_nCamberDivType;
	// The camber sheet counts at least one span per page; the store keeps it so.
	if (opt.m_nCamberOutUnitCount < 1)
		opt.m_nCamberOutUnitCount = 1;
	o.m_Camber_DivSpanCount = opt.m_nCamberOutUnitCount;
	o.m_Camber_Table = opt.m_bCamberTable;
	o.m_Camber_AllGirder = opt.m_bCamberAllGirder;
	o.m_Camber_AllGirderFull = opt.m_bCamberAllGirderFull;
	o.m_Camber_Legend = opt.m_bCamberLegend;
	o.m_Camber_TableColumnCount = opt.m_nCamberTableColumns;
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
	o.m_LineInfo_ScalePlan = opt.m_dLineInfoScalePlan > 0 ? opt.m_dLineInfoScalePlan : 1200.0;
	o.m_LineInfo_ScaleJongHor = opt.m_dLineInfoScaleJongHor > 0 ? opt.m_dLineInfoScaleJongHor : 1200.0;
	o.m_LineInfo_ScaleJongVer = opt.m_dLineInfoScaleJongVer > 0 ? opt.m_dLineInfoScaleJongVer : 200.0;
	o.m_LineInfo_ScalePyungubae = opt.m_dLineInfoScalePyungubae > 0 ? opt.m_dLineInfoScalePyungubae : 1200.0;
	o.m_LineInfo_PyungubaeVerRatio = opt.m_dLineInfoPyungubaeVerRatio > 0 ? opt.m_dLineInfoPyungubaeVerRatio : 600.0;
}
