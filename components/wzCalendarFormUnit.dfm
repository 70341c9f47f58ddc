object wzCalendarForm
    : TwzCalendarForm Left = 382 Top = 157 Caption = 'wzCalendarForm' ClientHeight =
          237 ClientWidth = 219 Color = 15000804 Font.Charset = SHIFTJIS_CHARSET Font.Color =
              clWindowText Font.Height = -12 Font.Name = 'ＭＳ Ｐゴシック' Font.Style =
                  [] OldCreateOrder = False PixelsPerInch = 96 TextHeight = 12 object btnPrevYear
    : TSpeedButton Left = 3 Top = 197 Width = 37 Height = 22 Caption = '前年' Hint = '前年 (Ctrl+-)' ShowHint = True OnClick =
          btnMoveYearMonthClick end object btnPrevMonth
    : TSpeedButton Left = 40 Top = 197 Width = 35 Height = 22 Caption = '前月' Hint = '前月 (-)' ShowHint = True OnClick =
          btnMoveYearMonthClick end object btnToday
    : TSpeedButton Left = 78 Top = 197 Width = 45 Height = 22 Caption = '今日' Hint = '今日 (T)' ShowHint = True OnClick =
          btnMoveYearMonthClick end object btnNextMonth
    : TSpeedButton Left = 125 Top = 197 Width = 35 Height = 22 Caption = '翌月' Hint = '翌月 (+)' ShowHint = True OnClick =
          btnMoveYearMonthClick end object btnNextYear
    : TSpeedButton Left = 163 Top = 197 Width = 35 Height = 22 Caption = '翌年' Hint = '翌年 (Ctrl++)' ShowHint = True OnClick =
          btnMoveYearMonthClick end object Panel
    : TPanel Left = 0 Top = 0 Width = 219 Height = 31 Align = alTop BevelOuter =
          bvNone Font.Charset = SHIFTJIS_CHARSET Font.Color = clWindowText Font.Height =
              -13 Font.Name = 'ＭＳ Ｐゴシック' Font.Style = [] ParentFont = False TabOrder =
                  0 end object Calendar
    : TCalendar Left = 0 Top = 31 Width = 219 Height = 160 Align = alTop Font.Charset =
          SHIFTJIS_CHARSET Font.Color = clWindowText Font.Height = -13 Font.Name =
              'ＭＳ Ｐゴシック' Font.Style = [] ParentFont = False StartOfWeek = 0 TabOrder =
                  1 end end
