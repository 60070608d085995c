#pragma once
// The names the sheet code knows the drawing options by, beside the store's
// own field names (COptionStd).  A sheet written against the left-hand name
// reads the right-hand field; keep this table when adding the names other
// sheet families use.
//
//   m_Gen_DogakFile                   m_strGenDogakFile
//   m_Gen_XRefDogakFile               m_strGenXRefDogakFile
//   m_Gen_ForwardText                 m_strGenForwardText
//   m_Gen_ReverseText                 m_strGenBackwardText
//   m_Gen_NumberInTitle               m_bGenTitleNumber
//   m_Gen_DrawingNoPrefix             m_strGenDrawingNoPrefix
//   m_Gen_TitleNumber                 m_arrGenTitleNo
//   m_General_DivPlanJong             m_bGeneralDivPlanJong
//   m_General_BujeThick               m_bGeneralBujeThick
//   m_General_KeyPlanOneLine          m_bGeneralKeyPlanOneLine
//   m_General_KeyPlanRotate           m_bGeneralKeyPlanRover
//   m_General_NarrowSectionMark       (none: no option edits it; the sheet keeps its own value)
//   m_General_PlanView                m_bGeneralPlanView
//   m_General_JongView                m_bGeneralJongView
//   m_General_FrontView               m_bGeneralFrontView
//   m_General_VerTitleFront           m_bGeneralVerTitleFront
//   m_General_KeyPlan                 m_bGeneralKeyPlan
//   m_General_Legend                  m_bGeneralLegend
//   m_General_BasicNote               m_bGeneralBasicNote
//   m_General_ForceText               m_bGeneralForceText
//   m_General_ForceTextLow            m_bGeneralForceTextLow
//   m_General_Byundan                 m_bGeneralByundan
//   m_General_MatchLine               m_bGeneralMatchLine
//   m_General_PyungDim                m_nGeneralPyungDim
//   m_General_DivDom                  m_nGeneralDivDom
//   m_General_StyleDanmyunType        m_nGeneralStyleDanmyunType
//   m_General_JongCenterGir           m_bGeneralJongCenterGir
//   m_General_JongGenGirder           m_bGeneralJongGenGirder
//   m_General_JongGirder              m_nGeneralJongGirder
//   m_General_KeyPlanSplice           m_bGeneralSplice
//   m_General_KeyPlanJijumMark        m_bGeneralJijumMark
//   m_General_KeyPlanCross            m_bGeneralCross
//   m_General_KeyPlanDimension        m_bGeneralKeyDimension
//   m_General_KeyPlanDirection        m_bGeneralDirection
//   m_General_NoteTableVert           m_bGeneralNoteTableVert
//   m_General_JijumSymbol             m_bGeneralJijumSymbol
//   m_General_JijumSimple             m_bGeneralJijumSimple
//   m_General_JongLevel               m_bGeneralJongLevel
//   m_General_MarkCross               m_bGeneralMarkCross
//   m_General_MarkStringer            m_bGeneralMarkStringer
//   m_General_TextStationPyung        m_bGeneralTextStationPyung
//   m_General_PlanLineInfo            m_bGeneralPlanLineInfo
//   m_General_TextStationJong         m_bGeneralTextStationJong
//   m_General_PyungDimCR              m_bGeneralPyungDimCr
//   m_General_PyungDimNormal          m_bGeneralPyungDimNormal
//   m_General_PyungAllHalf            m_bGeneralPyungAllHalf
//   m_General_UnitsPerPage            m_nGeneralOutUnitCount
//   m_General_JewonFlags              m_dwGeneralMarkFlags
//   m_General_PlanMemberFlags         m_dwGeneralPlanFlags
//   m_General_JongMemberFlags         m_dwGeneralJongFlags
//   m_General_Scale                   m_arrGeneralScale
//   m_GeneralDim_PlanUpper            m_dwGenDimPlanTop
//   m_GeneralDim_PlanLower            m_dwGenDimPlanBottom
//   m_GeneralDim_JongUpper            m_dwGenDimSideTop
//   m_GeneralDim_JongLower            m_dwGenDimSideBottom
//   m_Detail_PlanView                 m_bDetailPlanView
//   m_Detail_JongView                 m_bDetailJongView
//   m_Detail_KeyPlan                  m_bDetailKeyPlan
//   m_Detail_KeyPlanSplice            m_bDetailSplice
//   m_Detail_KeyPlanJijumMark         m_bDetailJijumMark
//   m_Detail_KeyPlanCross             m_bDetailCross
//   m_Detail_KeyPlanDimension         m_bDetailKeyDimension
//   m_Detail_KeyPlanDirection         m_bDetailDirection
//   m_Detail_KeyPlanOneLine           m_bDetailKeyPlanOneLine
//   m_Detail_WeldDetail               m_bDetailWeldDet
//   m_Detail_FieldWeldDetail          m_bDetailFieldWeldDet
//   m_Detail_SolePlate                m_bDetailSolePlate
//   m_Detail_VStiff                   m_bDetailVstiff
//   m_Detail_HStiff                   m_bDetailHstiff
//   m_Detail_Legend                   m_bDetailLegend
//   m_Detail_BasicNote                m_bDetailBasicNote
//   m_Detail_NoteTableVert            m_bDetailNoteTableVert
//   m_Detail_DanView                  m_bDetailDanView
//   m_Detail_SttEndStationPyung       m_bDetailSttEndStationPyung
//   m_Detail_PierAbutPyung            m_bDetailPierAbutPyung
//   m_Detail_JongLevel                m_bDetailJongLevel
//   m_Detail_SectionMarkJong          m_bDetailSectionMarkJong
//   m_Detail_SolePlateJong            m_bDetailSolePlateJong
//   m_Detail_PierAbutJong             m_bDetailPierAbutJong
//   m_Detail_VStiffLeftRightView      m_bDetailVStiffLeftRighView
//   m_Detail_DivDom                   m_nDetailDivDom
//   m_Detail_VStiffJewon              m_bDetailVstiffJewon
//   m_Detail_VStiffAll                m_bDetailVstiffAll
//   m_Detail_UpWeldGrind              m_bDetailUpWeldGrind
//   m_Detail_DnWeldGrind              m_bDetailDnWeldGrind
//   m_Detail_CrossBeamPerPage         m_nDetailCrossBeamDivCount
//   m_Detail_MaxSubDetail             m_nDetailMaxSubDetailCount
//   m_Detail_Scale                    m_arrDetailScale
//   m_DetailDim_PlanUpper             m_dwDetDimPlanTop
//   m_DetailDim_PlanLower             m_dwDetDimPlanBottom
//   m_DetailDim_JongUpper             m_dwDetDimSideTop
//   m_DetailDim_JongLower             m_dwDetDimSideBottom
//   m_Camber_Type                     m_nCamberType
//   m_Camber_TableColumnCount         m_nCamberTableColumns
//   m_Camber_DivType                  m_nCamberDivType
//   m_Camber_DivSpanCount             m_nCamberOutUnitCount
//   m_Camber_Table                    m_bCamberTable
//   m_Camber_AllGirder                m_bCamberAllGirder
//   m_Camber_AllGirderFull            m_bCamberAllGirderFull
//   m_Camber_GirderNumber             (none: no option edits it; the sheet keeps its own value)
//   m_Camber_Legend                   m_bCamberLegend
//   m_Camber_ScaleHor                 m_dCamberScaleHor
//   m_Camber_ScaleVer                 m_dCamberScaleVer
//   m_Camber_RowHeight                m_dCamberTableRowHeight
//   m_LineInfo_PlanInfoTable          m_bLineInfoPlanInfoTable
//   m_LineInfo_PlanInfoTableIP        m_bLineInfoPlanInfoTableIP
//   m_LineInfo_PlanGrid               m_bLineInfoPlanGrid
//   m_LineInfo_JongDanLine            m_bLineInfoJongDanLine
//   m_LineInfo_JongDanPlanInfoTable   m_bLineInfoJongDanPlanInfoTable
//   m_LineInfo_PyungubaePlanChainUnit m_bLineInfoPyungubaePlanChainUnit
//   m_LineInfo_PyungubaePlanLeft      m_bLineInfoPyungubaePlanLeft
//   m_LineInfo_PyungubaePlanRight     m_bLineInfoPyungubaePlanRight
//   m_LineInfo_PyungubaePlanInfoLeft  m_bLineInfoPyungubaePlanInfoLeft
//   m_LineInfo_PyungubaePlanInfoRight m_bLineInfoPyungubaePlanInfoRight
//   m_LineInfo_PyungubaePlanLineInfo  m_bLineInfoPyungubaePlanLineInfo
//   m_LineInfo_PyungubaePlanInfoTable m_bLineInfoPyungubaePlanInfoTable
//   m_LineInfo_ScalePlan              m_dLineInfoScalePlan
//   m_LineInfo_ScaleJongHor           m_dLineInfoScaleJongHor
//   m_LineInfo_ScaleJongVer           m_dLineInfoScaleJongVer
//   m_LineInfo_ScalePyungubae         m_dLineInfoScalePyungubae
//   m_LineInfo_PyungubaeVerRatio      m_dLineInfoPyungubaeVerRatio
//
// The cross-beam detail page reads the store's own names; its option keys:
//   Cross_Summary                     m_bCrossBeamSummary
//   Cross_Pyung                       m_bCrossBeamPyung
//   Cross_Table                       m_bCrossBeamTable
//   Cross_Front                       m_bCrossBeamFront
//   (plan of the page by dimension set) m_bCrossBeamReserved1
//   Cross_PlanUpper                   m_bCrossBeamPlanUpper
//   Cross_PlanLower                   m_bCrossBeamPlanLower
//   Cross_Sangse                      m_bCrossBeamSangse
//   Cross_GassetUpperDetail           m_bCrossBeamGassetUpperDetail
//   Cross_GassetLowerDetail           m_bCrossBeamGassetLowerDetail
//   Cross_VStiffDetail                m_bCrossBeamVStiffDetail
//   Cross_AnchorBarDetail             m_bCrossBeamAnchorBarDetail
//   Cross_BM                          m_bCrossBeamBM
//   Cross_BKSupport                   m_bCrossBeamBKSupport
//   Cross_KeyPlan                     m_bCrossBeamKeyPlan
//   Cross_AllGirder                   m_bCrossBeamAllGirder
//   Cross_TwoDrawing                  m_bCrossBeamTwoDrawing
//   Cross_SPLICE                      m_bCrossBeamKeyPlanSplice
//   Cross_JIJUMMARK                   m_bCrossBeamKeyPlanJijumMark
//   Cross_CROSS                       m_bCrossBeamKeyPlanCross
//   Cross_KEYDIMENSION                m_bCrossBeamKeyPlanKeyDimension
//   Cross_DIRECTION                   m_bCrossBeamKeyPlanDirection
//   Cross_KEYPLAN_ONELINE             m_bCrossBeamKeyPlanOneLine
//   Cross_nType                       m_nCrossBeamType
//   Cross_bSplice                     m_bCrossBeamDimTableSplice
//   Cross_bJiJumMark                  m_bCrossBeamDimTableJiJumMark
//   Cross_bCross                      m_bCrossBeamDimTableCross
//   Cross_bDimension                  m_bCrossBeamDimTableDimension
//   Cross_bDirection                  m_bCrossBeamDimTableDirection
//   Cross_bOneline                    m_bCrossBeamDimTableOneline
//   Cross_bLineInfo                   m_bCrossBeamDimTableLineInfo
//   (rows per dimension table)        m_nCrossBeamDimTableColumns
//   (summary plan, horizontal)        m_dCrossBeamDimTableScaleHor
//   (summary plan, vertical)          m_dCrossBeamDimTableScaleVer
//   (cross-beam scale list)           m_arrCrossBeamScale
// (end of the cross-beam detail page's keys)
