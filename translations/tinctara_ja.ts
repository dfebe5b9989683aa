<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ColourArgument</name>
    <message>
        <source>translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>red in the low byte: %1 (--value %2)</source>
        <translation>赤が下位バイト: %1 (--value %2)</translation>
    </message>
    <message>
        <source>; red in the high byte: %1 (--value-red-high %2)</source>
        <translation>。赤が上位バイト: %1 (--value-red-high %2)</translation>
    </message>
    <message>
        <source>; the hex text: %1 (--hex %1)</source>
        <translation>。16 進テキスト: %1 (--hex %1)</translation>
    </message>
    <message>
        <source>--colour: %1 is above 16777215, the largest 24-bit value</source>
        <translation>--colour: %1 は 24 ビット値の最大値 16777215 を超えています</translation>
    </message>
    <message>
        <source>--colour: %1 has a top byte that is not zero; a 24-bit value has six hex digits</source>
        <translation>--colour: %1 の最上位バイトが 0 ではありません。24 ビット値は 16 進数 6 桁です</translation>
    </message>
    <message>
        <source>--colour: %1 has a component above 255</source>
        <translation>--colour: %1 に 255 を超える成分があります</translation>
    </message>
    <message>
        <source>--colour: %1 has a hue above 360 or a percentage above 100</source>
        <translation>--colour: %1 の色相が 360 を、または百分率が 100 を超えています</translation>
    </message>
    <message>
        <source>--colour: %1 has a part out of its range</source>
        <translation>--colour: %1 の一部が範囲外です</translation>
    </message>
    <message>
        <source>--colour: %1 is translucent; Tinctara&apos;s colours are opaque</source>
        <translation>--colour: %1 は半透明です。Tinctara の色は不透明です</translation>
    </message>
    <message>
        <source>--colour: %1 is a system or palette colour of Pascal and Delphi, not a colour value</source>
        <translation>--colour: %1 は Pascal と Delphi のシステム色またはパレット色で、色の値ではありません</translation>
    </message>
    <message>
        <source>--colour takes a colour form or a colour name; %1 is neither (--list-formats shows the forms)</source>
        <translation>--colour には色の形式か色名を指定します。%1 はどちらでもありません (--list-formats で形式を表示します)</translation>
    </message>
    <message>
        <source>--rgb takes three components R,G,B, each 0 to 255; %1 has %2</source>
        <translation>--rgb には 0 から 255 の三つの成分 R,G,B を指定します。%1 には %2 個あります</translation>
    </message>
    <message>
        <source>--colour: %1 can be read more than one way: %2</source>
        <translation>--colour: %1 には複数の読み方があります: %2</translation>
    </message>
    <message>
        <source>--colour: %1 is outside sRGB; mapped to %2</source>
        <translation>--colour: %1 は sRGB の範囲外です。%2 に変換しました</translation>
    </message>
</context>
<context>
    <name>ColourName</name>
    <message>
        <source>alice blue</source>
        <translation>アリスブルー</translation>
    </message>
    <message>
        <source>antique white</source>
        <translation>アンティークホワイト</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>アクア</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>アクアマリン</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>アズール</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>ベージュ</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>ビスク</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>blanched almond</source>
        <translation>ブランチドアーモンド</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>ブルーバイオレット</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>茶</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>バーリーウッド</translation>
    </message>
    <message>
        <source>cadet blue</source>
        <translation>カデットブルー</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>シャルトリューズ</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>チョコレート</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>コーラル</translation>
    </message>
    <message>
        <source>cornflower blue</source>
        <translation>コーンフラワーブルー</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>コーンシルク</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>クリムゾン</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>ダークブルー</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>ダークシアン</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>ダークゴールデンロッド</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>ダークグレー</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>ダークグリーン</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>ダークグレー</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>ダークカーキ</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>ダークマゼンタ</translation>
    </message>
    <message>
        <source>dark olive green</source>
        <translation>ダークオリーブグリーン</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>ダークオレンジ</translation>
    </message>
    <message>
        <source>dark orchid</source>
        <translation>ダークオーキッド</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>ダークレッド</translation>
    </message>
    <message>
        <source>dark salmon</source>
        <translation>ダークサーモン</translation>
    </message>
    <message>
        <source>dark sea green</source>
        <translation>ダークシーグリーン</translation>
    </message>
    <message>
        <source>dark slate blue</source>
        <translation>ダークスレートブルー</translation>
    </message>
    <message>
        <source>dark slate gray</source>
        <translation>ダークスレートグレー</translation>
    </message>
    <message>
        <source>dark slate grey</source>
        <translation>ダークスレートグレー</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>ダークターコイズ</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>ダークバイオレット</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>ディープピンク</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>ディープスカイブルー</translation>
    </message>
    <message>
        <source>dim gray</source>
        <translation>ディムグレー</translation>
    </message>
    <message>
        <source>dim grey</source>
        <translation>ディムグレー</translation>
    </message>
    <message>
        <source>dodger blue</source>
        <translation>ドジャーブルー</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>ファイアブリック</translation>
    </message>
    <message>
        <source>floral white</source>
        <translation>フローラルホワイト</translation>
    </message>
    <message>
        <source>forest green</source>
        <translation>フォレストグリーン</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>フクシア</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>ゲインズボロ</translation>
    </message>
    <message>
        <source>ghost white</source>
        <translation>ゴーストホワイト</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>ゴールデンロッド</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>green yellow</source>
        <translation>グリーンイエロー</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>ハニーデュー</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>ホットピンク</translation>
    </message>
    <message>
        <source>indian red</source>
        <translation>インディアンレッド</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>インディゴ</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>アイボリー</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>カーキ</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>lavender blush</source>
        <translation>ラベンダーブラッシュ</translation>
    </message>
    <message>
        <source>lawn green</source>
        <translation>ローングリーン</translation>
    </message>
    <message>
        <source>lemon chiffon</source>
        <translation>レモンシフォン</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>ライトブルー</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>ライトコーラル</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ライトシアン</translation>
    </message>
    <message>
        <source>light goldenrod yellow</source>
        <translation>ライトゴールデンロッドイエロー</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>ライトグレー</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>ライトグリーン</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>ライトグレー</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>ライトピンク</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>ライトサーモン</translation>
    </message>
    <message>
        <source>light sea green</source>
        <translation>ライトシーグリーン</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>ライトスカイブルー</translation>
    </message>
    <message>
        <source>light slate gray</source>
        <translation>ライトスレートグレー</translation>
    </message>
    <message>
        <source>light slate grey</source>
        <translation>ライトスレートグレー</translation>
    </message>
    <message>
        <source>light steel blue</source>
        <translation>ライトスチールブルー</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>ライトイエロー</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>ライムグリーン</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>リネン</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>マルーン</translation>
    </message>
    <message>
        <source>medium aquamarine</source>
        <translation>ミディアムアクアマリン</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>ミディアムブルー</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>ミディアムオーキッド</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>ミディアムパープル</translation>
    </message>
    <message>
        <source>medium sea green</source>
        <translation>ミディアムシーグリーン</translation>
    </message>
    <message>
        <source>medium slate blue</source>
        <translation>ミディアムスレートブルー</translation>
    </message>
    <message>
        <source>medium spring green</source>
        <translation>ミディアムスプリンググリーン</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>ミディアムターコイズ</translation>
    </message>
    <message>
        <source>medium violet red</source>
        <translation>ミディアムバイオレットレッド</translation>
    </message>
    <message>
        <source>midnight blue</source>
        <translation>ミッドナイトブルー</translation>
    </message>
    <message>
        <source>mint cream</source>
        <translation>ミントクリーム</translation>
    </message>
    <message>
        <source>misty rose</source>
        <translation>ミスティローズ</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>モカシン</translation>
    </message>
    <message>
        <source>navajo white</source>
        <translation>ナバホホワイト</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>ネイビー</translation>
    </message>
    <message>
        <source>old lace</source>
        <translation>オールドレース</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>olive drab</source>
        <translation>オリーブドラブ</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>orange red</source>
        <translation>オレンジレッド</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>オーキッド</translation>
    </message>
    <message>
        <source>pale goldenrod</source>
        <translation>ペールゴールデンロッド</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>ペールグリーン</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>ペールターコイズ</translation>
    </message>
    <message>
        <source>pale violet red</source>
        <translation>ペールバイオレットレッド</translation>
    </message>
    <message>
        <source>papaya whip</source>
        <translation>パパイヤホイップ</translation>
    </message>
    <message>
        <source>peach puff</source>
        <translation>ピーチパフ</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>ペルー</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>プラム</translation>
    </message>
    <message>
        <source>powder blue</source>
        <translation>パウダーブルー</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>rebecca purple</source>
        <translation>レベッカパープル</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>rosy brown</source>
        <translation>ロージーブラウン</translation>
    </message>
    <message>
        <source>royal blue</source>
        <translation>ロイヤルブルー</translation>
    </message>
    <message>
        <source>saddle brown</source>
        <translation>サドルブラウン</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>サーモン</translation>
    </message>
    <message>
        <source>sandy brown</source>
        <translation>サンディブラウン</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>シーグリーン</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>シーシェル</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>シエナ</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>銀</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>スレートブルー</translation>
    </message>
    <message>
        <source>slate gray</source>
        <translation>スレートグレー</translation>
    </message>
    <message>
        <source>slate grey</source>
        <translation>スレートグレー</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>スノー</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>スプリンググリーン</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>スチールブルー</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>タン</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>シスル</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>トマト</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>ターコイズ</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>ウィート</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>white smoke</source>
        <translation>ホワイトスモーク</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>イエローグリーン</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown option %1.</source>
        <translation>不明なオプション %1。</translation>
    </message>
    <message>
        <source>Unexpected argument %1.</source>
        <translation>予期しない引数 %1。</translation>
    </message>
    <message>
        <source>Give one colour: one of --colour, --hex, --value, --value-red-high and --rgb, once.</source>
        <translation>色を一つ指定してください: --colour、--hex、--value、--value-red-high、--rgb のいずれかを一度だけ。</translation>
    </message>
    <message>
        <source>Give %1 once.</source>
        <translation>%1 は一度だけ指定してください。</translation>
    </message>
    <message>
        <source>--samples prints the sample log and exits; it cannot go with %1.</source>
        <translation>--samples はサンプルログを出力して終了します。%1 とは併用できません。</translation>
    </message>
    <message>
        <source>--list-formats lists the formats and exits; it cannot go with %1.</source>
        <translation>--list-formats は形式を一覧表示して終了します。%1 とは併用できません。</translation>
    </message>
    <message>
        <source>--pick takes the colour from the screen: give no colour option.</source>
        <translation>--pick は画面から色を取得します。色のオプションは指定しないでください。</translation>
    </message>
    <message>
        <source>--contrast compares with the colour of a colour option (--colour, --hex, ...): give one.</source>
        <translation>--contrast は色のオプション (--colour、--hex など) の色と比較します。一つ指定してください。</translation>
    </message>
    <message>
        <source>--format chooses what --print or --samples prints; give one of them too.</source>
        <translation>--format は --print または --samples の出力を選びます。どちらかも指定してください。</translation>
    </message>
    <message>
        <source>--format with --samples takes gpl or css; %1 is neither.</source>
        <translation>--samples と併用する --format は gpl か css です。%1 はどちらでもありません。</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Starts with this input colour, in any of the forms that --list-formats shows, as #RGB or as a colour name. A bare number, or 0x with up to six digits, that the two byte orders read differently is refused with both readings, as are eight hex digits whose RRGGBBAA and AARRGGBB readings differ; a colour outside sRGB is mapped into it, with a note.</source>
        <translation>この入力色で起動します。--list-formats が示す形式のいずれか、#RGB、または色名で指定します。二つのバイト順で読み方が異なる数値や、6 桁までの 0x 付きの数値は両方の読み方を示して拒否します。RRGGBBAA と AARRGGBB で読み方が異なる 8 桁の 16 進数も同様です。sRGB の範囲外の色は注記付きで範囲内に変換します。</translation>
    </message>
    <message>
        <source>Starts with this input colour: six hex digits, read as the hex box reads them.</source>
        <translation>この入力色で起動します: 16 進数 6 桁。16 進数の欄と同じように読みます。</translation>
    </message>
    <message>
        <source>Starts with this input colour: one 24-bit value, red in the low byte, read as the value box reads it.</source>
        <translation>この入力色で起動します: 赤を下位バイトとする 24 ビット値。値の欄と同じように読みます。</translation>
    </message>
    <message>
        <source>Starts with this input colour: one 24-bit value, red in the high byte, read as --value reads it.</source>
        <translation>この入力色で起動します: 赤を上位バイトとする 24 ビット値。--value と同じように読みます。</translation>
    </message>
    <message>
        <source>Starts with this input colour: three components 0 to 255, read as the component boxes read them.</source>
        <translation>この入力色で起動します: 0 から 255 の三つの成分。成分の欄と同じように読みます。</translation>
    </message>
    <message>
        <source>Prints the input colour as &quot;RRGGBB N R,G,B&quot;: at once and without a window when a colour is given, otherwise when the window closes.</source>
        <translation>入力色を &quot;RRGGBB N R,G,B&quot; の形で出力します。色が指定されていればウィンドウを開かずにすぐ、そうでなければウィンドウを閉じたときに出力します。</translation>
    </message>
    <message>
        <source>With --print: prints the colour in this format instead: a name from --list-formats, or a template such as &quot;{r} {g} {b}&quot; or &quot;#{rr}{gg}{bb}&quot;. With --samples: prints both colours of every record as a palette instead, gpl (GIMP) or css (custom properties).</source>
        <translation>--print と併用: 色をこの形式で出力します。--list-formats の名前か、&quot;{r} {g} {b}&quot; や &quot;#{rr}{gg}{bb}&quot; のようなテンプレートです。--samples と併用: すべての記録の両方の色をパレットとして出力します。gpl (GIMP) または css (カスタムプロパティ) です。</translation>
    </message>
    <message>
        <source>Lists the formats&apos; names, each with orange (255, 128, 0) written in it, and exits; with no other option.</source>
        <translation>形式の名前を、それぞれオレンジ (255, 128, 0) を書いた例とともに一覧表示して終了します。ほかのオプションとは併用できません。</translation>
    </message>
    <message>
        <source>With a colour option (--colour, --hex, --value, --value-red-high or --rgb): prints the contrast ratio of that colour and this one, read as --hex reads it, and the levels passed: &quot;10.16:1 AA AAA large-AA large-AAA&quot;, or &quot;1.00:1 none&quot;. With --print, after the colour&apos;s line.</source>
        <translation>色のオプション (--colour、--hex、--value、--value-red-high、--rgb) と併用: その色とこの色 (--hex と同じように読みます) のコントラスト比と、満たすレベルを出力します: &quot;10.16:1 AA AAA large-AA large-AAA&quot; または &quot;1.00:1 none&quot;。--print と併用すると色の行の後に出力します。</translation>
    </message>
    <message>
        <source>Prints the records of the sample log ColorSMP.CSV in the working directory, newest last, one a line in five fields separated by tabs: date, time, input colour RRGGBB, output colour RRGGBB, comment; and exits. With no other option than --format.</source>
        <translation>作業ディレクトリのサンプルログ ColorSMP.CSV の記録を、新しいものを最後に、1 行に一つずつタブ区切りの五つの欄 (日付、時刻、入力色 RRGGBB、出力色 RRGGBB、コメント) で出力して終了します。--format 以外のオプションとは併用できません。</translation>
    </message>
    <message>
        <source>Picks the input colour from the screen first, without showing the window: with --print prints its line, in the format --format chooses, and exits, otherwise the window opens with it. A pick ended without a colour exits with status 4.</source>
        <translation>ウィンドウを表示せずに、まず画面から入力色を取得します。--print と併用するとその行を --format が選ぶ形式で出力して終了し、そうでなければその色でウィンドウを開きます。色を取得せずに終わると終了ステータス 4 で終了します。</translation>
    </message>
    <message>
        <source>Shows a colour in three notations, derives a tuned colour from it and appends both to
the sample logs ColorSMP.TXT and ColorSMP.CSV in the working directory.
Qt&apos;s own options (-platform, -style, ...) are accepted as well. Each of the program&apos;s
options is given once at most.

Examples, each with what it prints:
  tinctara --colour &apos;&amp;H000080FF&amp;&apos; --print --format css-hex  # #ff8000
  tinctara --colour &apos;rgb(255 128 0)&apos; --print                # FF8000 33023 255,128,0
  tinctara --value-red-high 16744448 --print --format vb    # &amp;H000080FF&amp;</source>
        <translation>色を三つの表記で表示し、そこから調整した色を導き、両方を作業ディレクトリの
サンプルログ ColorSMP.TXT と ColorSMP.CSV に追記します。
Qt 自身のオプション (-platform、-style など) も使えます。プログラムの各オプションは
一度まで指定できます。

例 (それぞれの出力付き):
  tinctara --colour &apos;&amp;H000080FF&amp;&apos; --print --format css-hex  # #ff8000
  tinctara --colour &apos;rgb(255 128 0)&apos; --print                # FF8000 33023 255,128,0
  tinctara --value-red-high 16744448 --print --format vb    # &amp;H000080FF&amp;</translation>
    </message>
    <message>
        <source>the platform plugin did not start</source>
        <translation>プラットフォームプラグインが起動しませんでした</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY と WAYLAND_DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>no display (%1); run it in a desktop session, or give --print with a colour</source>
        <extracomment>%1: which of the variables naming a display are not set</extracomment>
        <translation>ディスプレイがありません (%1)。デスクトップセッションで実行するか、色と一緒に --print を指定してください</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <translation>ウィンドウを開けません: %1</translation>
    </message>
    <message>
        <source>Try &apos;tinctara --help&apos;.</source>
        <translation>&apos;tinctara --help&apos; を参照してください。</translation>
    </message>
    <message>
        <source>the %1 display %2</source>
        <extracomment>%1: X or Wayland; %2: the display&apos;s quoted name</extracomment>
        <translation>%1 ディスプレイ %2</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <translation>%1 が %2 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>%1 closed the connection without answering</source>
        <translation>%1 が応答せずに接続を閉じました</translation>
    </message>
    <message>
        <source>cannot connect to %1: its host name has no address</source>
        <translation>%1 に接続できません: ホスト名にアドレスがありません</translation>
    </message>
    <message>
        <source>cannot connect to %1: %2</source>
        <translation>%1 に接続できません: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>理由は示されていません</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer as a compositor</source>
        <translation>Wayland ディスプレイ %1 はコンポジターとして応答しません</translation>
    </message>
    <message>
        <source>the Wayland display %1 refused the connection: %2</source>
        <translation>Wayland ディスプレイ %1 が接続を拒否しました: %2</translation>
    </message>
    <message>
        <source>cannot connect to the X display %1: not a display name</source>
        <translation>X ディスプレイ %1 に接続できません: ディスプレイ名ではありません</translation>
    </message>
    <message>
        <source>the X display %1 does not answer as an X server</source>
        <translation>X ディスプレイ %1 は X サーバーとして応答しません</translation>
    </message>
    <message>
        <source>the X display %1 refused the connection: %2</source>
        <translation>X ディスプレイ %1 が接続を拒否しました: %2</translation>
    </message>
    <message>
        <source>With --contrast: prints the contrast as normal vision and each colour-vision deficiency sees the two colours instead, one line each, the vision first: &quot;deuteranopia 3.12:1 large-AA&quot;.</source>
        <translation>--contrast と併用: 一般色覚と各色覚特性で二つの色がどう見えるかのコントラストを、1 行に一つずつ色覚を先にして出力します: &quot;deuteranopia 3.12:1 large-AA&quot;。</translation>
    </message>
    <message>
        <source>--vision shows the contrast of --contrast under each vision; give --contrast too.</source>
        <translation>--vision は --contrast のコントラストを色覚ごとに示します。--contrast も指定してください。</translation>
    </message>
    <message>
        <source>With --pick: the colour is the mean in linear light of the square of N x N device pixels around the pointer, N one of 1, 3, 5, 9 and 15, as the keys choose it during the pick (under X11).</source>
        <translation>--pick とともに: 色はポインターの周りの N x N デバイスピクセルの正方形の線形光での平均です。N は 1、3、5、9、15 のいずれかで、取得中にキーで選ぶのと同じです (X11)。</translation>
    </message>
    <message>
        <source>--average chooses the square of --pick; give --pick too.</source>
        <translation>--average は --pick の正方形を選びます。--pick も指定してください。</translation>
    </message>
    <message>
        <source>--average takes 1, 3, 5, 9 or 15; %1 is none of them.</source>
        <translation>--average は 1、3、5、9、15 のいずれかを取ります。%1 はそのどれでもありません。</translation>
    </message>
    <message>
        <source>--average needs X11: the desktop&apos;s own pick on Wayland takes one pixel.</source>
        <translation>--average には X11 が必要です。Wayland ではデスクトップ自身の取得が 1 ピクセルを取ります。</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>The colour is translucent; Tinctara takes opaque colours only</source>
        <translation>この色は半透明です。Tinctara は不透明な色だけを扱います</translation>
    </message>
    <message>
        <source>That is a system or palette colour of Pascal and Delphi, not a colour value</source>
        <translation>これは Pascal と Delphi のシステム色またはパレット色で、色の値ではありません</translation>
    </message>
    <message>
        <source>Input red component slider</source>
        <translation>入力の赤成分のスライダー</translation>
    </message>
    <message>
        <source>Input green component slider</source>
        <translation>入力の緑成分のスライダー</translation>
    </message>
    <message>
        <source>Input blue component slider</source>
        <translation>入力の青成分のスライダー</translation>
    </message>
    <message>
        <source>Input colour as six hex digits</source>
        <translation>16 進数 6 桁の入力色</translation>
    </message>
    <message>
        <source>Take the hex digits as the input colour</source>
        <translation>16 進数を入力色にする</translation>
    </message>
    <message>
        <source>Input colour as a 24-bit decimal value</source>
        <translation>24 ビットの 10 進値の入力色</translation>
    </message>
    <message>
        <source>Take the 24-bit value as the input colour</source>
        <translation>24 ビット値を入力色にする</translation>
    </message>
    <message>
        <source>Input red component</source>
        <translation>入力の赤成分</translation>
    </message>
    <message>
        <source>Input green component</source>
        <translation>入力の緑成分</translation>
    </message>
    <message>
        <source>Input blue component</source>
        <translation>入力の青成分</translation>
    </message>
    <message>
        <source>Take the three components as the input colour</source>
        <translation>三つの成分を入力色にする</translation>
    </message>
    <message>
        <source>Input colour swatch</source>
        <translation>入力色の見本</translation>
    </message>
    <message>
        <source>Output colour swatch</source>
        <translation>出力色の見本</translation>
    </message>
    <message>
        <source>Output red component</source>
        <translation>出力の赤成分</translation>
    </message>
    <message>
        <source>Output green component</source>
        <translation>出力の緑成分</translation>
    </message>
    <message>
        <source>Output blue component</source>
        <translation>出力の青成分</translation>
    </message>
    <message>
        <source>Output colour as a 24-bit decimal value</source>
        <translation>24 ビットの 10 進値の出力色</translation>
    </message>
    <message>
        <source>Output colour as six hex digits</source>
        <translation>16 進数 6 桁の出力色</translation>
    </message>
    <message>
        <source>Black Tune: tune the output towards black</source>
        <translation>Black Tune: 出力を黒に向けて調整する</translation>
    </message>
    <message>
        <source>White Tune: tune the output towards white</source>
        <translation>White Tune: 出力を白に向けて調整する</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Logistic White Tune</source>
        <translation>ロジスティックの White Tune</translation>
    </message>
    <message>
        <source>Comment for the sample log</source>
        <translation>サンプルログのコメント</translation>
    </message>
    <message>
        <source>Write both colours to the sample logs</source>
        <translation>両方の色をサンプルログに書き込む</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>outside sRGB, mapped: %1</source>
        <translation>sRGB の範囲外、変換後: %1</translation>
    </message>
    <message>
        <source>クリップボードの内容は色ではありません clipboard holds no colour</source>
        <translation>クリップボードの内容は色ではありません</translation>
    </message>
    <message>
        <source>ドロップされたデータは色ではありません dropped data holds no colour</source>
        <translation>ドロップされたデータは色ではありません</translation>
    </message>
    <message>
        <source>Red of the input colour, 0 to 255</source>
        <translation>入力色の赤、0 から 255</translation>
    </message>
    <message>
        <source>Green of the input colour, 0 to 255</source>
        <translation>入力色の緑、0 から 255</translation>
    </message>
    <message>
        <source>Blue of the input colour, 0 to 255</source>
        <translation>入力色の青、0 から 255</translation>
    </message>
    <message>
        <source>The input colour as six hex digits RRGGBB;
Enter or F FFto255/1677 (Alt+F) takes them</source>
        <translation>16 進数 6 桁 RRGGBB の入力色。
Enter か F FFto255/1677 (Alt+F) で取り込みます</translation>
    </message>
    <message>
        <source>F FFto255/1677 (Alt+F): takes the six hex digits
in the box beside it as the input colour</source>
        <translation>F FFto255/1677 (Alt+F): 隣の欄の 16 進数 6 桁を
入力色として取り込みます</translation>
    </message>
    <message>
        <source>The input colour as one 24-bit value, red in the low byte;
Enter or 1 1677to255 (Alt+1) takes it</source>
        <extracomment>the value: the colour as one 24-bit decimal number</extracomment>
        <translation>赤を下位バイトとする 24 ビット値の入力色。
Enter か 1 1677to255 (Alt+1) で取り込みます</translation>
    </message>
    <message>
        <source>1 1677to255 (Alt+1): takes the 24-bit value
in the box beside it as the input colour</source>
        <translation>1 1677to255 (Alt+1): 隣の欄の 24 ビット値を
入力色として取り込みます</translation>
    </message>
    <message>
        <source>Red of the input colour, 0 to 255;
Enter or 2 255to1677 (Alt+2) takes the three boxes</source>
        <translation>入力色の赤、0 から 255。
Enter か 2 255to1677 (Alt+2) で三つの欄を取り込みます</translation>
    </message>
    <message>
        <source>Green of the input colour, 0 to 255;
Enter or 2 255to1677 (Alt+2) takes the three boxes</source>
        <translation>入力色の緑、0 から 255。
Enter か 2 255to1677 (Alt+2) で三つの欄を取り込みます</translation>
    </message>
    <message>
        <source>Blue of the input colour, 0 to 255;
Enter or 2 255to1677 (Alt+2) takes the three boxes</source>
        <translation>入力色の青、0 から 255。
Enter か 2 255to1677 (Alt+2) で三つの欄を取り込みます</translation>
    </message>
    <message>
        <source>2 255to1677 (Alt+2): takes red, green and blue
in the three boxes beside it as the input colour</source>
        <translation>2 255to1677 (Alt+2): 隣の三つの欄の赤、緑、青を
入力色として取り込みます</translation>
    </message>
    <message>
        <source>The input colour. Right button, Menu key or Shift+F10: the menu
to pick a colour from the screen, paste one, or copy this one.
Drag it out to copy it; a colour dropped here becomes the input</source>
        <translation>入力色。右ボタン、メニューキー、Shift+F10: 画面から色を取得する、
色を貼り付ける、この色をコピーするためのメニュー。
ドラッグするとコピーし、ここにドロップした色が入力色になります</translation>
    </message>
    <message>
        <source>The output colour. Right button, Menu key or Shift+F10: the menu
to copy this one, or to pick or paste an input colour.
Drag it out to copy it</source>
        <translation>出力色。右ボタン、メニューキー、Shift+F10: この色をコピーする、
または入力色を取得・貼り付けするためのメニュー。
ドラッグするとコピーします</translation>
    </message>
    <message>
        <source>Red of the output colour, which the brightness slider tunes</source>
        <translation>明るさのスライダーが調整する出力色の赤</translation>
    </message>
    <message>
        <source>Green of the output colour, which the brightness slider tunes</source>
        <translation>明るさのスライダーが調整する出力色の緑</translation>
    </message>
    <message>
        <source>Blue of the output colour, which the brightness slider tunes</source>
        <translation>明るさのスライダーが調整する出力色の青</translation>
    </message>
    <message>
        <source>The output colour as one 24-bit value, red in the low byte</source>
        <translation>赤を下位バイトとする 24 ビット値の出力色</translation>
    </message>
    <message>
        <source>The output colour as six hex digits RRGGBB</source>
        <translation>16 進数 6 桁 RRGGBB の出力色</translation>
    </message>
    <message>
        <source>Black Tune (Alt+B): the brightness slider tunes the output
towards black, from its right end, where the output is the input</source>
        <translation>Black Tune (Alt+B): 明るさのスライダーが出力を黒に向けて
調整します。右端では出力は入力と同じです</translation>
    </message>
    <message>
        <source>White Tune (Alt+W): the brightness slider tunes the output
towards white; with WTune Logistic on, the slider moves to
its neutral place, where the output is the input</source>
        <translation>White Tune (Alt+W): 明るさのスライダーが出力を白に向けて
調整します。WTune Logistic がオンのときスライダーは
出力が入力と同じになる中立の位置に移ります</translation>
    </message>
    <message>
        <source>Brightness: the output is the input colour tuned by this slider,
towards white (at start and after White Tune) or black (Black Tune)</source>
        <translation>明るさ: 出力はこのスライダーで調整した入力色です。
白へ (起動時と White Tune の後) または黒へ (Black Tune)</translation>
    </message>
    <message>
        <source>WTune Logistic (Alt+L): White Tune bends each component
along a curve when on, moves it straight to white when off</source>
        <translation>WTune Logistic (Alt+L): オンのとき White Tune は各成分を
曲線に沿って変え、オフのとき白へまっすぐ動かします</translation>
    </message>
    <message>
        <source>The comment Write to Log writes with the two colours</source>
        <translation>Write to Log が二つの色と一緒に書き込むコメント</translation>
    </message>
    <message>
        <source>Write to Log (Alt+R): appends the comment, the date and time and
both colours to ColorSMP.TXT and ColorSMP.CSV in the working folder</source>
        <translation>Write to Log (Alt+R): コメント、日付と時刻、両方の色を
作業フォルダーの ColorSMP.TXT と ColorSMP.CSV に追記します</translation>
    </message>
    <message>
        <source>Exit (Alt+X): closes the window</source>
        <translation>Exit (Alt+X): ウィンドウを閉じます</translation>
    </message>
    <message>
        <source>red in the low byte: %1</source>
        <extracomment>%1: the colour as six hex digits RRGGBB, or the word for translucent</extracomment>
        <translation>赤が下位バイト: %1</translation>
    </message>
    <message>
        <source>red in the high byte: %1</source>
        <extracomment>%1: the colour as six hex digits RRGGBB, or the word for translucent</extracomment>
        <translation>赤が上位バイト: %1</translation>
    </message>
    <message>
        <source>hex text: %1</source>
        <extracomment>%1: the colour as six hex digits RRGGBB, or the word for translucent</extracomment>
        <translation>16 進テキスト: %1</translation>
    </message>
    <message>
        <source>RRGGBBAA: %1</source>
        <extracomment>%1: the colour as six hex digits RRGGBB, or the word for translucent</extracomment>
        <translation>RRGGBBAA: %1</translation>
    </message>
    <message>
        <source>AARRGGBB: %1</source>
        <extracomment>%1: the colour as six hex digits RRGGBB, or the word for translucent</extracomment>
        <translation>AARRGGBB: %1</translation>
    </message>
    <message>
        <source>no process reads this FIFO</source>
        <translation>この FIFO を読むプロセスがありません</translation>
    </message>
    <message>
        <source>writing would wait for another process</source>
        <translation>書き込みがほかのプロセスを待つことになります</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes written</source>
        <translation>%2 バイトのうち %1 バイトだけ書き込みました</translation>
    </message>
    <message>
        <source>ICU has no date and time formats</source>
        <translation>ICU に日付と時刻の形式がありません</translation>
    </message>
    <message>
        <source>サンプルログに書き込めません cannot write sample log: %1: %2</source>
        <translation>サンプルログに書き込めません: %1: %2</translation>
    </message>
    <message>
        <source>large text AA</source>
        <translation>大きな文字 AA</translation>
    </message>
    <message>
        <source>large text AAA</source>
        <translation>大きな文字 AAA</translation>
    </message>
    <message>
        <source>Contrast %1, %2</source>
        <translation>コントラスト %1、%2</translation>
    </message>
    <message>
        <source>no level passed</source>
        <translation>満たすレベルなし</translation>
    </message>
    <message>
        <source>%1. Red %2, green %3, blue %4; 24-bit value %5; hex %6. %7</source>
        <extracomment>%1: the colour&apos;s name line; %5: the 24-bit value; %6: the hex text; %7: the contrast line</extracomment>
        <translation>%1。赤 %2、緑 %3、青 %4。24 ビット値 %5。16 進 %6。%7</translation>
    </message>
    <message>
        <source>%1 ではコントラスト比 %2 に届きません（最高 %3）、%4 では届きます %1 cannot reach contrast %2, best %3; %4 can</source>
        <translation>%1 ではコントラスト比 %2 に届きません（最高 %3）、%4 では届きます</translation>
    </message>
    <message>
        <source>%1 ではコントラスト比 %2 に届きません（最高 %3）、%4 でも届きません %1 cannot reach contrast %2, best %3; nor can %4</source>
        <translation>%1 ではコントラスト比 %2 に届きません（最高 %3）、%4 でも届きません</translation>
    </message>
    <message>
        <source>Colour values in three notations, a tuned colour and a sample log.</source>
        <translation>三つの表記の色の値、調整した色、サンプルログ。</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>MIT ライセンスのフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>不具合を報告</translation>
    </message>
    <message>
        <source>&amp;Pick from Screen</source>
        <translation>画面から取得(&amp;P)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>Paste Colour (&amp;V)</source>
        <translation>色を貼り付け(&amp;V)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>Copy RRGGBB (&amp;H)</source>
        <translation>RRGGBB をコピー(&amp;H)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>Copy 24-bit Value (&amp;D)</source>
        <extracomment>the value: the colour as one 24-bit decimal number, red in the low byte</extracomment>
        <translation>24 ビット値をコピー(&amp;D)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>&amp;Copy R, G, B</source>
        <translation>R, G, B をコピー(&amp;C)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>&amp;Tune for Contrast</source>
        <extracomment>&quot;Tune&quot; as a verb: move the brightness slider until the contrast reaches a target</extracomment>
        <translation>コントラストに合わせて調整(&amp;T)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>&amp;Body Text 4.5:1</source>
        <translation>本文 4.5:1(&amp;B)</translation>
        <extra-menu>contrast</extra-menu>
    </message>
    <message>
        <source>&amp;Large Text 3:1</source>
        <translation>大きな文字 3:1(&amp;L)</translation>
        <extra-menu>contrast</extra-menu>
    </message>
    <message>
        <source>&amp;Enhanced 7:1</source>
        <translation>強化 7:1(&amp;E)</translation>
        <extra-menu>contrast</extra-menu>
    </message>
    <message>
        <source>&amp;Samples...</source>
        <translation>サンプル(&amp;S)...</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>A&amp;bout Tinctara</source>
        <translation>Tinctara について(&amp;B)</translation>
        <extra-menu>swatch</extra-menu>
    </message>
    <message>
        <source>About Tinctara</source>
        <translation>Tinctara について</translation>
    </message>
    <message>
        <source>Written to ColorSMP.TXT and ColorSMP.CSV</source>
        <translation>ColorSMP.TXT と ColorSMP.CSV に書き込みました</translation>
    </message>
    <message>
        <source>Tinctara Help</source>
        <translation>Tinctara ヘルプ</translation>
    </message>
    <message>
        <source>Alt+F, Alt+1, Alt+2, or Enter in the box</source>
        <translation>Alt+F、Alt+1、Alt+2、または欄での Enter</translation>
    </message>
    <message>
        <source>take the hex text, the 24-bit value or the three components</source>
        <translation>16 進テキスト、24 ビット値、三つの成分を取り込む</translation>
    </message>
    <message>
        <source>Alt+B, Alt+W</source>
        <translation>Alt+B、Alt+W</translation>
    </message>
    <message>
        <source>Black Tune, White Tune of the output colour</source>
        <translation>出力色の Black Tune、White Tune</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>WTune Logistic</source>
        <translation>WTune Logistic</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Write to Log: ColorSMP.TXT and ColorSMP.CSV</source>
        <translation>Write to Log: ColorSMP.TXT と ColorSMP.CSV</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Click on the background or a swatch</source>
        <translation>背景か色見本をクリック</translation>
    </message>
    <message>
        <source>lay the window out for its size again</source>
        <translation>ウィンドウを今の大きさに合わせて配置し直す</translation>
    </message>
    <message>
        <source>Right button, Menu key or Shift+F10 on a swatch</source>
        <translation>色見本で右ボタン、メニューキー、Shift+F10</translation>
    </message>
    <message>
        <source>the swatch menu</source>
        <translation>色見本のメニュー</translation>
    </message>
    <message>
        <source>P, V in the swatch menu</source>
        <translation>色見本のメニューで P、V</translation>
    </message>
    <message>
        <source>Pick from Screen, Paste Colour</source>
        <translation>画面から取得、色を貼り付け</translation>
    </message>
    <message>
        <source>H, D, C, A in the swatch menu</source>
        <translation>色見本のメニューで H、D、C、A</translation>
    </message>
    <message>
        <source>copy as RRGGBB, 24-bit value, R, G, B, or in any form</source>
        <translation>RRGGBB、24 ビット値、R, G, B、または任意の形式でコピー</translation>
    </message>
    <message>
        <source>Ctrl+C on a swatch</source>
        <translation>色見本で Ctrl+C</translation>
    </message>
    <message>
        <source>copy its colour as RRGGBB</source>
        <translation>その色を RRGGBB でコピー</translation>
    </message>
    <message>
        <source>Drag a swatch; drop on the input swatch</source>
        <translation>色見本をドラッグ、入力色の見本にドロップ</translation>
    </message>
    <message>
        <source>carry a colour out; take one in</source>
        <translation>色を持ち出す、取り込む</translation>
    </message>
    <message>
        <source>While picking: click, Return, Enter or Space</source>
        <translation>取得中: クリック、Return、Enter、Space</translation>
    </message>
    <message>
        <source>take the pixel under the pointer</source>
        <translation>ポインタの下のピクセルを取得</translation>
    </message>
    <message>
        <source>While picking: arrow keys, with Shift</source>
        <translation>取得中: 矢印キー、Shift 付き</translation>
    </message>
    <message>
        <source>move the pointer by one device pixel, by ten</source>
        <translation>ポインタを 1 デバイスピクセル、10 ピクセル動かす</translation>
    </message>
    <message>
        <source>zoom the magnifier from 4x to 20x</source>
        <translation>拡大鏡を 4 倍から 20 倍に拡大</translation>
    </message>
    <message>
        <source>While picking: C or Ctrl+C</source>
        <translation>取得中: C か Ctrl+C</translation>
    </message>
    <message>
        <source>take the pixel and copy its RRGGBB</source>
        <translation>ピクセルを取得し、その RRGGBB をコピー</translation>
    </message>
    <message>
        <source>While picking: Esc or the right button</source>
        <translation>取得中: Esc か右ボタン</translation>
    </message>
    <message>
        <source>give up</source>
        <translation>やめる</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>the Samples window</source>
        <translation>サンプルウィンドウ</translation>
    </message>
    <message>
        <source>In the Samples window: Alt+F, Alt+E</source>
        <translation>サンプルウィンドウで Alt+F、Alt+E</translation>
    </message>
    <message>
        <source>Filter, Export...</source>
        <translation>フィルター、エクスポート...</translation>
    </message>
    <message>
        <source>In the Samples window: Return or a double click</source>
        <translation>サンプルウィンドウで Return かダブルクリック</translation>
    </message>
    <message>
        <source>take the row&apos;s input colour</source>
        <translation>行の入力色を取り込む</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>this help</source>
        <translation>このヘルプ</translation>
    </message>
    <message>
        <source>The user&apos;s manual: every control, menu and option</source>
        <translation>ユーザーマニュアル: すべてのコントロール、メニュー、オプション</translation>
    </message>
    <message>
        <source>%1 ではすべての色覚でコントラスト比 %2 に届きません（%3 で最高 %4）、%5 では届きます %1 cannot reach contrast %2 for every vision: %3 sees %4 at best; %5 can</source>
        <translation>%1 ではすべての色覚でコントラスト比 %2 に届きません（%3 で最高 %4）、%5 では届きます</translation>
    </message>
    <message>
        <source>%1 ではすべての色覚でコントラスト比 %2 に届きません（%3 で最高 %4）、%5 でも届きません %1 cannot reach contrast %2 for every vision: %3 sees %4 at best; nor can %5</source>
        <translation>%1 ではすべての色覚でコントラスト比 %2 に届きません（%3 で最高 %4）、%5 でも届きません</translation>
    </message>
    <message>
        <source>For Every &amp;Vision</source>
        <translation>すべての色覚で(&amp;V)</translation>
    </message>
    <message>
        <source>V&amp;ision...</source>
        <translation>色覚(&amp;I)...</translation>
    </message>
    <message>
        <source>T, S, I, B in the swatch menu</source>
        <translation>色見本のメニューで T、S、I、B</translation>
    </message>
    <message>
        <source>Tune for Contrast, Samples..., Vision..., About Tinctara</source>
        <translation>コントラストに合わせて調整、サンプル...、色覚...、Tinctara について</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>the Vision window</source>
        <translation>色覚ウィンドウ</translation>
    </message>
    <message>
        <source>In the Vision window: Tab</source>
        <translation>色覚ウィンドウで Tab</translation>
    </message>
    <message>
        <source>from row to row, each read out with its contrast</source>
        <translation>行から行へ。各行はコントラストとともに読み上げます</translation>
    </message>
    <message>
        <source>Input colour %1, %2</source>
        <extracomment>%1: the colour as six hex digits RRGGBB; %2: its name in words</extracomment>
        <translation>入力色 %1、%2</translation>
    </message>
    <message>
        <source>Output colour %1, %2</source>
        <extracomment>%1: the colour as six hex digits RRGGBB; %2: its name in words</extracomment>
        <translation>出力色 %1、%2</translation>
    </message>
    <message>
        <source>Output tuned to %1</source>
        <extracomment>%1: the contrast ratio the output reached, &quot;4.53:1&quot;</extracomment>
        <translation>出力をコントラスト比 %1 に調整しました</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>読み方</translation>
    </message>
    <message>
        <source>While picking: + and -, or 1 to 5</source>
        <translation>取得中: + と -、または 1 から 5</translation>
    </message>
    <message>
        <source>take the mean of 1 x 1, 3 x 3, 5 x 5, 9 x 9 or 15 x 15 pixels</source>
        <translation>1 x 1、3 x 3、5 x 5、9 x 9、15 x 15 ピクセルの平均を取る</translation>
    </message>
    <message>
        <source>While picking: Shift with a click, Return or Space</source>
        <translation>取得中: Shift を押しながらクリック、Return、Space</translation>
    </message>
    <message>
        <source>write the colour to both logs and go on picking</source>
        <translation>色を両方のログに書いて取得を続ける</translation>
    </message>
    <message>
        <source>Readings of %1</source>
        <extracomment>%1: the number read in more than one way, &quot;33023&quot;</extracomment>
        <translation>%1 の読み方</translation>
    </message>
    <message>
        <source>While picking: the wheel, Ctrl++ or Ctrl+-</source>
        <translation>取得中: ホイール、Ctrl++ か Ctrl+-</translation>
    </message>
</context>
<context>
    <name>Vision</name>
    <message>
        <source>Each row: the input and output colours as that vision sees them, text in the output colour on the input colour, their contrast and the levels it passes. The anomalies are shown at severity 0.6 of 1.</source>
        <translation>各行: その色覚で見た入力色と出力色、入力色の上に出力色で書いた文字、そのコントラストと満たすレベル。異常 3 色覚は強さ 0.6 (最大 1) で示します。</translation>
    </message>
</context>
<context>
    <name>tinctara::Desktop</name>
    <message numerus="yes">
        <source>%n more form: tinctara --list-formats lists them all</source>
        <translation>
            <numerusform>ほかに %n 個の形式: tinctara --list-formats ですべて表示します</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more forms: tinctara --list-formats lists them all</source>
        <translation>
            <numerusform>ほかに %n 個の形式: tinctara --list-formats ですべて表示します</numerusform>
        </translation>
    </message>
    <message>
        <source>window hex</source>
        <translation>ウィンドウの 16 進</translation>
    </message>
    <message>
        <source>hex text, as the window shows it</source>
        <translation>ウィンドウの表示どおりの 16 進テキスト</translation>
    </message>
    <message>
        <source>CSS hex</source>
        <translation>CSS 16 進</translation>
    </message>
    <message>
        <source>CSS hex colour</source>
        <translation>CSS の 16 進カラー</translation>
    </message>
    <message>
        <source>CSS rgb()</source>
        <translation>CSS rgb()</translation>
    </message>
    <message>
        <source>CSS hsl()</source>
        <translation>CSS hsl()</translation>
    </message>
    <message>
        <source>CSS hsl(), in whole numbers</source>
        <translation>CSS hsl()、整数</translation>
    </message>
    <message>
        <source>24-bit, red low</source>
        <translation>24 ビット、赤が下位</translation>
    </message>
    <message>
        <source>24-bit value, red in the low byte</source>
        <translation>24 ビット値、赤が下位バイト</translation>
    </message>
    <message>
        <source>24-bit, red high</source>
        <translation>24 ビット、赤が上位</translation>
    </message>
    <message>
        <source>24-bit value, red in the high byte</source>
        <translation>24 ビット値、赤が上位バイト</translation>
    </message>
    <message>
        <source>C, red low</source>
        <translation>C、赤が下位</translation>
    </message>
    <message>
        <source>C hex literal, red in the low byte</source>
        <translation>C の 16 進リテラル、赤が下位バイト</translation>
    </message>
    <message>
        <source>Basic, red low</source>
        <translation>Basic、赤が下位</translation>
    </message>
    <message>
        <source>Visual Basic hex literal, red in the low byte</source>
        <translation>Visual Basic の 16 進リテラル、赤が下位バイト</translation>
    </message>
    <message>
        <source>Windows RGB()</source>
        <translation>Windows RGB()</translation>
    </message>
    <message>
        <source>Windows and Basic RGB()</source>
        <translation>Windows と Basic の RGB()</translation>
    </message>
    <message>
        <source>window R, G, B</source>
        <translation>ウィンドウの R, G, B</translation>
    </message>
    <message>
        <source>components, as the window shows them</source>
        <translation>ウィンドウの表示どおりの成分</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>HSV (HSB), in whole numbers</source>
        <translation>HSV (HSB)、整数</translation>
    </message>
    <message>
        <source>CSS hwb()</source>
        <translation>CSS hwb()</translation>
    </message>
    <message>
        <source>CSS hwb(), in whole numbers</source>
        <translation>CSS hwb()、整数</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>CMYK, the plain device formula</source>
        <translation>CMYK、単純なデバイス式</translation>
    </message>
    <message>
        <source>CSS XYZ</source>
        <translation>CSS XYZ</translation>
    </message>
    <message>
        <source>CSS XYZ, D65</source>
        <translation>CSS XYZ、D65</translation>
    </message>
    <message>
        <source>CSS lab()</source>
        <translation>CSS lab()</translation>
    </message>
    <message>
        <source>CSS lab(), CIE Lab</source>
        <translation>CSS lab()、CIE Lab</translation>
    </message>
    <message>
        <source>CSS lch()</source>
        <translation>CSS lch()</translation>
    </message>
    <message>
        <source>CSS lch(), CIE LCh</source>
        <translation>CSS lch()、CIE LCh</translation>
    </message>
    <message>
        <source>CSS oklab()</source>
        <translation>CSS oklab()</translation>
    </message>
    <message>
        <source>CSS oklch()</source>
        <translation>CSS oklch()</translation>
    </message>
    <message>
        <source>Pascal, red low</source>
        <translation>Pascal、赤が下位</translation>
    </message>
    <message>
        <source>Pascal and Delphi TColor, red in the low byte</source>
        <translation>Pascal と Delphi の TColor、赤が下位バイト</translation>
    </message>
    <message>
        <source>CSS name</source>
        <translation>CSS の色名</translation>
    </message>
    <message>
        <source>nearest CSS colour name</source>
        <translation>最も近い CSS の色名</translation>
    </message>
    <message>
        <source>Web forms</source>
        <translation>Web の形式</translation>
    </message>
    <message>
        <source>Perceptual forms</source>
        <translation>知覚的な形式</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>形式を選んでコピー(&amp;A)</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <extracomment>%1: the text put on the clipboard, &quot;FF8000&quot;</extracomment>
        <translation>%1 をコピーしました</translation>
    </message>
    <message>
        <source>opens a submenu</source>
        <translation>サブメニューを開きます</translation>
    </message>
</context>
<context>
    <name>tinctara::Picking</name>
    <message>
        <source>%1 ビットの画面の色は読み取れません the colours of a %1-bit screen cannot be read</source>
        <translation>%1 ビットの画面の色は読み取れません</translation>
    </message>
    <message>
        <source>ウィンドウがないのでクリップボードはそのままです no window to hold the clipboard: C took the colour as Return does, and the clipboard is left as it was</source>
        <translation>ウィンドウがないのでクリップボードはそのままです。C は Return と同じように色を取得しました</translation>
    </message>
    <message>
        <source>ほかのプログラムがポインタかキーボードを使用中です another program holds the pointer or the keyboard</source>
        <translation>ほかのプログラムがポインタかキーボードを使用中です</translation>
    </message>
    <message>
        <source>画面の色を読み取れません the screen&apos;s colours cannot be read</source>
        <translation>画面の色を読み取れません</translation>
    </message>
    <message>
        <source>デスクトップポータルから色を受け取れません no colour from the desktop portal</source>
        <translation>デスクトップポータルから色を受け取れません</translation>
    </message>
    <message>
        <source>1 pixel</source>
        <translation>1 ピクセル</translation>
    </message>
    <message>
        <source>mean of %1 × %1</source>
        <extracomment>The mean colour of a square of %1 by %1 device pixels around the pointer.</extracomment>
        <translation>%1×%1 の平均</translation>
    </message>
    <message>
        <source>Pick from screen: Return takes, Esc gives up</source>
        <translation>画面から取得: Return で取得、Esc で中止</translation>
    </message>
    <message>
        <source>%1, 24-bit %2, %3; %4 at %5</source>
        <extracomment>The readout told to a screen reader: RRGGBB, the 24-bit value, the colour&apos;s name, the sample square (&quot;1 pixel&quot;, &quot;mean of 9 × 9&quot;) and the pointer&apos;s device position (&quot;512, 300&quot;).</extracomment>
        <translation>%1、24 ビット %2、%3。%5 で %4</translation>
    </message>
</context>
<context>
    <name>tinctara::Samples</name>
    <message>
        <source>cannot write the palette %1: it is the sample log it is made of</source>
        <translation>パレット %1 を書き込めません: 元になるサンプルログそのものです</translation>
    </message>
    <message>
        <source>A file named “%1” already exists. Do you want to replace it?</source>
        <translation>“%1” という名前のファイルはすでにあります。置き換えますか?</translation>
    </message>
    <message>
        <source>The file already exists in “%1”. Replacing it will overwrite its contents.</source>
        <translation>このファイルはすでに “%1” にあります。置き換えると内容が上書きされます。</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置き換え(&amp;R)</translation>
    </message>
    <message>
        <source>Reading the older records: %1 %</source>
        <translation>古い記録を読み込み中: %1 %</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is a FIFO, not a file</source>
        <translation>ファイルではなく FIFO です</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>ファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>読み込み中に変更されました</translation>
    </message>
    <message>
        <source>cannot read the sample log %1: %2</source>
        <translation>サンプルログ %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>; reading older records: %1 %</source>
        <translation>。古い記録を読み込み中: %1 %</translation>
    </message>
    <message>
        <source>Written otherwise beside the hex text: components %1, %2, %3, 24-bit value %4</source>
        <translation>16 進テキストの横には別の値が書かれています: 成分 %1、%2、%3、24 ビット値 %4</translation>
    </message>
    <message>
        <source>Samples - %1</source>
        <translation>サンプル - %1</translation>
    </message>
    <message>
        <source>cannot write the palette %1: %2</source>
        <translation>パレット %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>フィルター(&amp;F):</translation>
        <extra-menu>samples</extra-menu>
    </message>
    <message>
        <source>comment contains</source>
        <extracomment>what the filter box matches: records whose comment contains its text</extracomment>
        <translation>コメントに含む文字</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
        <extra-menu>samples</extra-menu>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Input RRGGBB</source>
        <translation>入力 RRGGBB</translation>
    </message>
    <message>
        <source>Input 24-bit</source>
        <extracomment>the input colour as one 24-bit decimal value</extracomment>
        <translation>入力 24 ビット</translation>
    </message>
    <message>
        <source>Output RRGGBB</source>
        <translation>出力 RRGGBB</translation>
    </message>
    <message>
        <source>Output 24-bit</source>
        <extracomment>the output colour as one 24-bit decimal value</extracomment>
        <translation>出力 24 ビット</translation>
    </message>
    <message>
        <source>Use &amp;Input Colour</source>
        <translation>入力色を使う(&amp;I)</translation>
        <extra-menu>row</extra-menu>
    </message>
    <message>
        <source>Use &amp;Output Colour</source>
        <translation>出力色を使う(&amp;O)</translation>
        <extra-menu>row</extra-menu>
    </message>
    <message>
        <source>Copy I&amp;nput Colour</source>
        <translation>入力色をコピー(&amp;N)</translation>
        <extra-menu>row</extra-menu>
    </message>
    <message>
        <source>Copy O&amp;utput Colour</source>
        <translation>出力色をコピー(&amp;U)</translation>
        <extra-menu>row</extra-menu>
    </message>
    <message>
        <source>&amp;RRGGBB</source>
        <translation>&amp;RRGGBB</translation>
        <extra-menu>row-copy</extra-menu>
    </message>
    <message>
        <source>&amp;24-bit Value</source>
        <extracomment>the value: the colour as one 24-bit decimal number, red in the low byte</extracomment>
        <translation>24 ビット値(&amp;2)</translation>
        <extra-menu>row-copy</extra-menu>
    </message>
    <message>
        <source>R, G, &amp;B</source>
        <translation>R, G, &amp;B</translation>
        <extra-menu>row-copy</extra-menu>
    </message>
    <message>
        <source>Export Samples</source>
        <translation>サンプルのエクスポート</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>形式(&amp;O):</translation>
        <extra-menu>export</extra-menu>
    </message>
    <message>
        <source>GIMP palette (.gpl)</source>
        <translation>GIMP パレット (.gpl)</translation>
    </message>
    <message>
        <source>CSS custom properties (.css)</source>
        <translation>CSS カスタムプロパティ (.css)</translation>
    </message>
    <message>
        <source>RRGGBB text (.txt)</source>
        <translation>RRGGBB テキスト (.txt)</translation>
    </message>
    <message>
        <source>&amp;Colours:</source>
        <translation>色(&amp;C):</translation>
        <extra-menu>export</extra-menu>
    </message>
    <message>
        <source>Input colours</source>
        <translation>入力色</translation>
    </message>
    <message>
        <source>Output colours</source>
        <translation>出力色</translation>
    </message>
    <message>
        <source>Input and output colours</source>
        <translation>入力色と出力色</translation>
    </message>
    <message>
        <source>&amp;Selected rows only</source>
        <translation>選択した行だけ(&amp;S)</translation>
        <extra-menu>export</extra-menu>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>ファイル(&amp;F):</translation>
        <extra-menu>export</extra-menu>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
        <extra-menu>export</extra-menu>
    </message>
    <message numerus="yes">
        <source>%n line skipped: part of no whole record</source>
        <translation>
            <numerusform>%n 行を飛ばしました: 完全な記録の一部ではありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines skipped: part of no whole record</source>
        <translation>
            <numerusform>%n 行を飛ばしました: 完全な記録の一部ではありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record</source>
        <translation>
            <numerusform>%n 件の記録</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n 件の記録</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n match so far, searching: %1 %</source>
        <translation>
            <numerusform>。これまでに %n 件一致、検索中: %1 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n matches so far, searching: %1 %</source>
        <translation>
            <numerusform>。これまでに %n 件一致、検索中: %1 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n match</source>
        <translation>
            <numerusform>。%n 件一致</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n matches</source>
        <translation>
            <numerusform>。%n 件一致</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 of %n record</source>
        <translation>
            <numerusform>%n 件中 %1 件を書き込み中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing %1 of %n records</source>
        <translation>
            <numerusform>%n 件中 %1 件を書き込み中</numerusform>
        </translation>
    </message>
    <message>
        <source>Palette format</source>
        <translation>パレットの形式</translation>
    </message>
    <message>
        <source>Colours to export</source>
        <translation>エクスポートする色</translation>
    </message>
    <message>
        <source>Selected rows only</source>
        <translation>選択した行だけ</translation>
    </message>
    <message>
        <source>File to write</source>
        <translation>書き込むファイル</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>ファイルを選ぶ</translation>
    </message>
    <message>
        <source>Filter by comment</source>
        <translation>コメントで絞り込む</translation>
    </message>
    <message>
        <source>Sample records</source>
        <translation>サンプルの記録</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message numerus="yes">
        <source>%n record matches &apos;%1&apos; so far, searching: %2 %</source>
        <extracomment>%n: the records found so far; %1: the filter&apos;s text; %2: how far the search has come</extracomment>
        <translation>
            <numerusform>これまでに %n 件が「%1」に一致、検索中: %2 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records match &apos;%1&apos; so far, searching: %2 %</source>
        <translation>
            <numerusform>これまでに %n 件が「%1」に一致、検索中: %2 %</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record matches &apos;%2&apos;</source>
        <extracomment>%n: the records in the log; %1: those that match; %2: the filter&apos;s text</extracomment>
        <translation>
            <numerusform>%n 件中 %1 件が「%2」に一致</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records match &apos;%2&apos;</source>
        <translation>
            <numerusform>%n 件中 %1 件が「%2」に一致</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n record to %1</source>
        <extracomment>%n: the records written; %1: the palette&apos;s file name</extracomment>
        <translation>
            <numerusform>%n 件を %1 に書き出しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n records to %1</source>
        <translation>
            <numerusform>%n 件を %1 に書き出しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Record of %1</source>
        <extracomment>%1: the date and time of the record the menu acts on</extracomment>
        <translation>%1 の記録</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>フィルターを消去</translation>
    </message>
</context>
<context>
    <name>tinctara::Vision</name>
    <message>
        <source>Normal vision</source>
        <translation>一般色覚</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>1 型 2 色覚</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>1 型 3 色覚</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>2 型 2 色覚</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>2 型 3 色覚</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>3 型 2 色覚</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>3 型 3 色覚</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>1 色覚</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>レベルなし</translation>
    </message>
    <message>
        <source>AA</source>
        <translation>AA</translation>
    </message>
    <message>
        <source>AAA</source>
        <translation>AAA</translation>
    </message>
    <message>
        <source>large AA</source>
        <translation>大きな文字 AA</translation>
    </message>
    <message>
        <source>large AAA</source>
        <translation>大きな文字 AAA</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1: contrast %2, passes %3</source>
        <translation>%1: コントラスト %2、満たすレベル %3</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>色覚</translation>
    </message>
    <message>
        <source>Body text</source>
        <translation>本文</translation>
    </message>
    <message>
        <source>Large text</source>
        <translation>大きな文字</translation>
    </message>
</context>
</TS>
