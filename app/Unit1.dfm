object Form1: TForm1
  Left = 395
  Top = 183
  BorderIcons = [biSystemMenu]
  Caption = 'Form1'
  ClientHeight = 182
  ClientWidth = 284
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  HorzScrollBar.Visible = False
  VertScrollBar.Visible = False
  OldCreateOrder = False
  Position = poMainFormCenter
  Scaled = False
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 284
    Height = 25
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
  end
  object StringGrid1: TStringGrid
    Left = 0
    Top = 25
    Width = 284
    Height = 157
    Align = alClient
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'ＭＳ ゴシック'
    Font.Style = []
    ParentFont = False
    TabOrder = 1
    RowHeights = (
      24
      25
      24
      24
      24)
  end
end
