<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../ui/aboutbox.cpp" line="+37"/>
        <source>About %1</source>
        <translation>Tentang %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>GNU General Public License, version 3 or later</source>
        <translation>GNU General Public License, versi 3 atau yang lebih baru</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The nominal moment Mn of a doubly reinforced triangular concrete beam, and the design check to SNI 2847:2019, ACI 318-19 and SNI 03-2847-2002.</source>
        <translation>Momen nominal Mn balok beton penampang segitiga bertulangan rangkap, dan pemeriksaan kekuatan lentur menurut SNI 2847:2019, ACI 318-19 dan SNI 03-2847-2002.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free software under the %1.</source>
        <translation>Perangkat lunak bebas di bawah %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The manual: man tarvo</source>
        <translation>Panduan: man tarvo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The manual</source>
        <translation>Panduan</translation>
    </message>
</context>
<context>
    <name>Calculation</name>
    <message>
        <location filename="../report/findings.cpp" line="+18"/>
        <source>under-reinforced up to As = %1 mm2</source>
        <translation>As,b = %1 mm2; penampang bertulangan lemah (under-reinforced) untuk As ≤ As,b</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no balanced steel area: the section has no result</source>
        <translation>As,b: tidak ada, karena penampang tidak memberikan hasil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>over-reinforced for every As, even without tension steel</source>
        <translation>As,b: tidak ada; penampang bertulangan kuat (over-reinforced) untuk setiap As, bahkan tanpa tulangan tarik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>under-reinforced for every As up to %1 mm2</source>
        <translation>As,b: tidak ada; penampang bertulangan lemah (under-reinforced) untuk setiap As hingga %1 mm2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no balanced steel area: some tension steel areas give no result</source>
        <translation>As,b: tidak ada, karena sebagian luas tulangan tarik tidak memberikan hasil</translation>
    </message>
    <message>
        <location filename="../report/vocabulary.h" line="+140"/>
        <source>d&apos; is negative: A&apos;s lies above the compression fibre, outside the section.</source>
        <translation>d&apos; negatif: A&apos;s terletak di atas serat tekan, di luar penampang.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>d&apos; is deeper than h: A&apos;s lies below the section.</source>
        <translation>d&apos; lebih dalam dari h: A&apos;s terletak di bawah penampang.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>d is negative: As lies above the compression fibre, outside the section.</source>
        <translation>d negatif: As terletak di atas serat tekan, di luar penampang.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>d is deeper than h: As lies below the section.</source>
        <translation>d lebih dalam dari h: As terletak di bawah penampang.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>d&apos; is not less than d: A&apos;s does not lie above As.</source>
        <translation>d&apos; tidak lebih kecil dari d: A&apos;s tidak terletak di atas As.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The stress block is deeper than the section (a &gt; h): its formulas extend the triangle past its edge, so the moment is not that of the real section.</source>
        <translation>Blok tegangan tekan lebih dalam dari penampang (a &gt; h): rumusnya memperpanjang segitiga melewati tepinya, sehingga momennya bukan momen penampang yang sebenarnya.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A&apos;s is below 0: a steel area cannot be negative.</source>
        <translation>A&apos;s kurang dari 0: luas tulangan tidak mungkin negatif.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As is below 0: a steel area cannot be negative.</source>
        <translation>As kurang dari 0: luas tulangan tidak mungkin negatif.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fy is not above 0: the steel has no strength.</source>
        <translation>fy tidak lebih dari 0: baja tulangan tidak memiliki kekuatan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fc is not above 0: the concrete has no strength, so any moment comes from the steel alone.</source>
        <translation>fc tidak lebih dari 0: beton tidak memiliki kekuatan, sehingga momen apa pun berasal dari tulangan saja.</translation>
    </message>
    <message>
        <location filename="../report/designwords.cpp" line="+78"/>
        <source>tension-controlled</source>
        <translation>terkendali tarik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>transition</source>
        <translation>daerah transisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>compression-controlled</source>
        <translation>terkendali tekan</translation>
    </message>
    <message>
        <source>the least whole area of tension steel, the other inputs as they are, for which φMn ≥ Mu and the beam limit holds</source>
        <translation type="vanished">luas tulangan tarik terkecil (dalam mm2 penuh), dengan masukan lain tetap, yang memberikan φMn ≥ Mu dan memenuhi batas tulangan maksimum balok</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>the least whole area of tension steel, the other inputs as they are, for which φMn ≥ Mu, the beam limit holds and the minimum steel holds (φMn ≥ 1.2·Mcr, or As ≥ 4/3·As,s)</source>
        <translation>luas tulangan tarik terkecil (dalam mm2 penuh), dengan masukan lain tetap, yang memenuhi φMn ≥ Mu, batas regangan tulangan balok nonprategang dan syarat tulangan minimum (φMn ≥ 1.2·Mcr, atau As ≥ 4/3·As,s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As,req needs a design moment Mu</source>
        <translation>As,perlu memerlukan momen terfaktor Mu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no As,req: the section has no result</source>
        <translation>tidak ada As,perlu: penampang tidak memberikan hasil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no area of tension steel meets the beam limit, not even As = 0</source>
        <translation>tidak ada luas tulangan tarik yang memenuhi batas regangan tulangan balok nonprategang, bahkan As = 0 pun tidak</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mu is more than φMn at the beam limit, %1 kN-m: add compression steel or deepen the section</source>
        <translation>Mu lebih besar dari φMn pada batas regangan tulangan balok nonprategang, %1 kN-m: tambahkan tulangan tekan atau perbesar tinggi penampang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mu is more than φMn for every As up to %1 mm2</source>
        <translation>Mu lebih besar dari φMn untuk setiap As hingga %1 mm2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no As,req: some tension steel areas up to the beam limit give no result</source>
        <translation>tidak ada As,perlu: sebagian luas tulangan tarik hingga batas regangan tulangan balok nonprategang tidak memberikan hasil</translation>
    </message>
    <message>
        <source>no As,req: not found within %1 passes of the calculation</source>
        <translation type="vanished">tidak ada As,perlu: tidak ditemukan dalam %1 iterasi perhitungan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no As,req: the search stopped at its bound of %1 passes of the calculation or %2 trial areas</source>
        <translation>tidak ada As,perlu: pencarian berhenti pada batasnya, %1 iterasi perhitungan atau %2 luas percobaan</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no As,req: no area up to the beam limit, %1 mm2, carries Mu with the minimum steel (φMn ≥ 1.2·Mcr, or As ≥ 4/3·As,s = %2 mm2)</source>
        <translation>tidak ada As,perlu: tidak ada luas hingga batas regangan tulangan balok nonprategang, %1 mm2, yang memikul Mu sekaligus memenuhi syarat tulangan minimum (φMn ≥ 1.2·Mcr, atau As ≥ 4/3·As,s = %2 mm2)</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>tension-controlled, εt ≥ εty + %1 = %2</source>
        <translation>terkendali tarik, εt ≥ εty + %1 = %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>tension-controlled, εt ≥ εty + %1</source>
        <translation>terkendali tarik, εt ≥ εty + %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>no set fits in one layer at d = %1 mm, nor at any depth of the section</source>
        <translation>tidak ada susunan tulangan yang muat dalam satu lapis pada d = %1 mm, maupun pada kedalaman mana pun di penampang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no set fits in one layer at d = %1 mm: increase d and calculate again</source>
        <translation>tidak ada susunan tulangan yang muat dalam satu lapis pada d = %1 mm: perbesar d dan hitung ulang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no set fits in one layer at d = %1 mm: reduce d and calculate again</source>
        <translation>tidak ada susunan tulangan yang muat dalam satu lapis pada d = %1 mm: perkecil d dan hitung ulang</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1: fc = %2 MPa is below %3 MPa, the least strength of structural concrete (%4); the check is made all the same</source>
        <translation>%1: fc = %2 MPa di bawah %3 MPa, kuat tekan terkecil beton struktural (%4); pemeriksaan tetap dilakukan</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: fy = %2 MPa is above %3 MPa, the greatest strength of reinforcement for flexure (%4); the check is made all the same</source>
        <translation>%1: fy = %2 MPa di atas %3 MPa, kuat leleh terbesar tulangan lentur (%4); pemeriksaan tetap dilakukan</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>fr = %1·√%2 = %3 MPa (%4), Ig = b·h³/36 = %5 mm4, yt = %6 mm, Mcr = fr·Ig/yt = %7 kN-m</source>
        <translation>fr = %1·√%2 = %3 MPa (%4), Ig = b·h³/36 = %5 mm4, yt = %6 mm, Mcr = fr·Ig/yt = %7 kN-m</translation>
    </message>
    <message>
        <location filename="../report/findings.cpp" line="+130"/>
        <source>%1: no design check, the section has no result</source>
        <translation>%1: tidak ada pemeriksaan kekuatan lentur, penampang tidak memberikan hasil</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>%1: As,max is no finite number, not allowed for a beam</source>
        <translation>%1: As,max bukan bilangan berhingga, tidak memenuhi batas tulangan maksimum balok (pasal 12.3.3)</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>%1: %2 = %3 mm2 cannot sit at %4 = %5 mm: no set of one size fits in one layer at any depth of the section</source>
        <translation>%1: %2 = %3 mm2 tidak dapat ditempatkan pada %4 = %5 mm: tidak ada susunan tulangan satu diameter yang muat dalam satu lapis pada kedalaman mana pun di penampang</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2 = %3 mm2 cannot sit at %4 = %5 mm: %6 needs %4 ≥ %7 mm</source>
        <translation>%1: %2 = %3 mm2 tidak dapat ditempatkan pada %4 = %5 mm: %6 memerlukan %4 ≥ %7 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2 = %3 mm2 cannot sit at %4 = %5 mm: %6 needs %4 ≤ %7 mm</source>
        <translation>%1: %2 = %3 mm2 tidak dapat ditempatkan pada %4 = %5 mm: %6 memerlukan %4 ≤ %7 mm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 = %3 mm2 cannot sit at %4 = %5 mm: the section is too narrow there; %6 fits down to %4 = %7 mm</source>
        <translation>%1: %2 = %3 mm2 tidak dapat ditempatkan pada %4 = %5 mm: penampang terlalu sempit di sana; %6 muat hingga %4 = %7 mm</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 = %3 mm2 cannot sit at %4 = %5 mm: the section is too narrow there; %6 fit down to %4 = %7 mm</source>
        <translation>%1: %2 = %3 mm2 tidak dapat ditempatkan pada %4 = %5 mm: penampang terlalu sempit di sana; %6 muat hingga %4 = %7 mm</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: As = %2 mm2 &gt; As,max = %3 mm2, not allowed for a beam</source>
        <translation>%1: As = %2 mm2 &gt; As,max = %3 mm2, tidak memenuhi batas tulangan maksimum balok (pasal 12.3.3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: εt = %2 &lt; εty + %3 = %4, not allowed: a beam must be tension-controlled</source>
        <translation>%1: εt = %2 &lt; εty + %3 = %4, tidak memenuhi batas regangan balok nonprategang (pasal 9.3.3.1): balok harus terkendali tarik</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: εt = %2 &lt; %3, not allowed for a beam</source>
        <translation>%1: εt = %2 &lt; %3, tidak memenuhi batas regangan balok nonprategang (pasal 9.3.3.1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: φMn = %2 kN-m &lt; 1.2·Mcr = %3 kN-m and As &lt; 4/3·As,s = %4 mm2: the minimum tension steel does not hold (%5)</source>
        <translation>%1: φMn = %2 kN-m &lt; 1.2·Mcr = %3 kN-m dan As &lt; 4/3·As,s = %4 mm2: syarat tulangan minimum tidak terpenuhi (%5)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: φMn = %2 kN-m &lt; 1.2·Mcr = %3 kN-m: the minimum tension steel does not hold (%4)</source>
        <translation>%1: φMn = %2 kN-m &lt; 1.2·Mcr = %3 kN-m: syarat tulangan minimum tidak terpenuhi (%4)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1: φMn = %2 kN-m &lt; Mu = %3 kN-m</source>
        <translation>%1: φMn = %2 kN-m &lt; Mu = %3 kN-m</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The window&apos;s own result takes Cs = A&apos;s·f&apos;s throughout.</source>
        <translation>Hasil jendela program sendiri selalu memakai Cs = A&apos;s·f&apos;s.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 takes β1 = %2 (%3) where the window takes %4: c = %5 mm in this check, %6 mm in the window&apos;s result.</source>
        <translation>%1 memakai β1 = %2 (%3), sedangkan jendela program memakai %4: c = %5 mm pada pemeriksaan ini, %6 mm pada hasil jendela program.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Here A&apos;s lies inside the stress block (d&apos; = %1 mm &lt; a = %2 mm).</source>
        <translation>Di sini A&apos;s berada di dalam blok tegangan tekan (d&apos; = %1 mm &lt; a = %2 mm).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Here A&apos;s lies inside the stress block (d&apos; = %1 mm &lt; a = %2 mm): c = %3 mm in this check, %4 mm in the window&apos;s result.</source>
        <translation>Di sini A&apos;s berada di dalam blok tegangan tekan (d&apos; = %1 mm &lt; a = %2 mm): c = %3 mm pada pemeriksaan ini, %4 mm pada hasil jendela program.</translation>
    </message>
    <message>
        <source>The window computes with β1 = %1 (%2) and A&apos;s displacing no concrete: %3.</source>
        <translation type="vanished">Jendela program menghitung dengan β1 = %1 (%2) tanpa mengurangkan luas beton yang ditempati A&apos;s: %3.</translation>
    </message>
    <message>
        <source>The window computes with β1 = %1 (%2) and A&apos;s displacing no concrete: Mn = %3 kN-m, c = %4 mm, %5.</source>
        <translation type="vanished">Jendela program menghitung dengan β1 = %1 (%2) tanpa mengurangkan luas beton yang ditempati A&apos;s: Mn = %3 kN-m, c = %4 mm, %5.</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>%1 pass</source>
        <translation>%1 iterasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 passes</source>
        <translation>%1 iterasi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The search did not run: %1.</source>
        <translation>Pencarian tidak dijalankan: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of bisection on c between 0 and d, until |ΔF| &lt; %2 N; the last gives c = %3 mm.</source>
        <translation>%1 metode bagi dua pada c antara 0 dan d, hingga |ΔF| &lt; %2 N; iterasi terakhir memberikan c = %3 mm.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 of bisection on c between 0 and d; the search stopped without a result at c = %2 mm: %3.</source>
        <translation>%1 metode bagi dua pada c antara 0 dan d; pencarian berhenti tanpa hasil pada c = %2 mm: %3.</translation>
    </message>
    <message>
        <location filename="../report/rows.cpp" line="+285"/>
        <source>design code</source>
        <translation>peraturan desain</translation>
    </message>
    <message>
        <location line="-267"/>
        <source>depth factor of the stress block</source>
        <translation>faktor tinggi blok tegangan tekan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nominal moment</source>
        <translation>momen nominal</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>neutral-axis depth</source>
        <translation>kedalaman garis netral</translation>
    </message>
    <message>
        <source>net tensile strain of As, 0.003·(d − c)/c</source>
        <translation type="vanished">regangan tarik neto As, 0.003·(d − c)/c</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>yield strain of the steel, fy / Es</source>
        <translation>regangan leleh baja tulangan, fy / Es</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concrete force, %1·fc·Ac</source>
        <translation>gaya tekan beton, %1·fc·Ac</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>net tensile strain of As, %1·(d − c)/c</source>
        <translation>regangan tarik neto As, %1·(d − c)/c</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>largest tension steel, (%1·Cc,b + Cs,b)/fy</source>
        <translation>tulangan tarik maksimum, (%1·Cc,b + Cs,b)/fy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>whether the minimum tension steel holds, φMn ≥ %1·Mcr or As ≥ %2/%3·As,s</source>
        <translation>apakah syarat tulangan tarik minimum terpenuhi, φMn ≥ %1·Mcr atau As ≥ %2/%3·As,s</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>no set fits</source>
        <translation>tidak muat</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>force of A&apos;s, A&apos;s·(f&apos;s − %1·fc)</source>
        <translation>gaya pada A&apos;s, A&apos;s·(f&apos;s − %1·fc)</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>strength reduction factor</source>
        <translation>faktor reduksi kekuatan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>design strength φ·Mn</source>
        <translation>kuat rencana φ·Mn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>strain class</source>
        <translation>klasifikasi regangan</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the beam limit</source>
        <translation>batas regangan tulangan balok nonprategang</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>whether the beam limit holds</source>
        <translation>apakah batas regangan tulangan balok nonprategang terpenuhi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+40"/>
        <source>holds</source>
        <translation>terpenuhi</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+40"/>
        <source>does not hold</source>
        <translation>tidak terpenuhi</translation>
    </message>
    <message>
        <source>largest tension steel, (0.75·Cc,b + Cs,b)/fy</source>
        <translation type="vanished">tulangan tarik maksimum, (0.75·Cc,b + Cs,b)/fy</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>modulus of rupture</source>
        <translation>modulus keruntuhan lentur beton</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>moment of inertia of the gross section, b·h³/36</source>
        <translation>momen inersia penampang bruto, b·h³/36</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>from the centroid to the tension fibre</source>
        <translation>jarak dari titik berat ke serat tarik terluar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cracking moment, fr·Ig/yt</source>
        <translation>momen retak, fr·Ig/yt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>least φMn for the minimum steel</source>
        <translation>batas bawah φMn untuk syarat tulangan minimum (1.2·Mcr)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>design moment</source>
        <translation>momen terfaktor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>design moment over design strength</source>
        <translation>rasio momen terfaktor terhadap kuat rencana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>least tension steel for φMn ≥ Mu and the beam limit</source>
        <translation>tulangan tarik terkecil untuk φMn ≥ Mu dan batas regangan tulangan balok nonprategang</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>least tension steel exempt from the minimum steel</source>
        <translation>tulangan tarik terkecil yang dibebaskan dari syarat tulangan minimum</translation>
    </message>
    <message>
        <source>whether the minimum tension steel holds, φMn ≥ 1.2·Mcr or As ≥ 4/3·As,s</source>
        <translation type="vanished">apakah syarat tulangan tarik minimum terpenuhi, φMn ≥ 1.2·Mcr atau As ≥ 4/3·As,s</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>bars of As as given, one layer at d</source>
        <translation>tulangan As yang diberikan, satu lapis pada d</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>bars of A&apos;s as given, one layer at d&apos;</source>
        <translation>tulangan A&apos;s yang diberikan, satu lapis pada d&apos;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>φMn ≥ Mu, the beam limit and the minimum steel hold, and the bars fit</source>
        <translation>φMn ≥ Mu, batas regangan tulangan balok nonprategang dan syarat tulangan minimum terpenuhi, dan tulangan muat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>least tension steel for Mu, the beam limit and the minimum steel</source>
        <translation>tulangan tarik perlu terkecil untuk Mu, batas regangan tulangan balok nonprategang dan syarat tulangan minimum</translation>
    </message>
    <message>
        <source>φMn ≥ Mu and the beam limit holds</source>
        <translation type="vanished">φMn ≥ Mu dan batas tulangan maksimum balok terpenuhi</translation>
    </message>
    <message>
        <source>least tension steel for Mu</source>
        <translation type="vanished">tulangan tarik perlu terkecil untuk Mu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>about As,req</source>
        <translation>keterangan As,perlu</translation>
    </message>
    <message>
        <location filename="../report/designwords.h" line="+56"/>
        <source>clause 22.2.2.1</source>
        <translation>pasal 22.2.2.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 22.2.2.4.1</source>
        <translation>pasal 22.2.2.4.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table 22.2.2.4.3</source>
        <translation>Tabel 22.2.2.4.3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table 21.2.2</source>
        <translation>Tabel 21.2.2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 9.3.3.1</source>
        <translation>pasal 9.3.3.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 19.2.3.1</source>
        <translation>pasal 19.2.3.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 20.2.2.2</source>
        <translation>pasal 20.2.2.2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>analogous to 9.6.2.1, intent of R9.6.1.1</source>
        <translation>analog dengan 9.6.2.1, sesuai maksud R9.6.1.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 9.6.1.3</source>
        <translation>pasal 9.6.1.3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Table 19.2.1.1</source>
        <translation>Tabel 19.2.1.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Table 20.2.2.4a</source>
        <translation>Tabel 20.2.2.4a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 22.2.1.1</source>
        <translation>pasal 22.2.1.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 20.2.2.1</source>
        <translation>pasal 20.2.2.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clauses 9.6.1.1 to 9.6.1.3</source>
        <translation>pasal 9.6.1.1 sampai 9.6.1.3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 20.6.1.3.1</source>
        <translation>pasal 20.6.1.3.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 25.2.1</source>
        <translation>pasal 25.2.1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>clause 12.2.3</source>
        <translation>pasal 12.2.3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 12.2.7.1</source>
        <translation>pasal 12.2.7.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 12.2.7.3</source>
        <translation>pasal 12.2.7.3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 11.3.2.1</source>
        <translation>pasal 11.3.2.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 12.3.3</source>
        <translation>pasal 12.3.3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 11.5.2.3</source>
        <translation>pasal 11.5.2.3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 10.5.2</source>
        <translation>pasal 10.5.2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>analogous to 12.5</source>
        <translation>analog dengan 12.5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 12.5.3</source>
        <translation>pasal 12.5.3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>clause 12.2.2</source>
        <translation>pasal 12.2.2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clauses 12.5.1 and 12.5.3</source>
        <translation>pasal 12.5.1 dan 12.5.3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 9.7.1</source>
        <translation>pasal 9.7.1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clause 9.6.1</source>
        <translation>pasal 9.6.1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SNI 2847:2019 (follows ACI 318M-14)</source>
        <translation>SNI 2847:2019 (mengikuti ACI 318M-14)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NOT OK</source>
        <translation>TIDAK OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>net tensile strain εt ≥ %1</source>
        <translation>regangan tarik neto εt ≥ %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>As ≤ As,max = (0.75·Cc,b + Cs,b)/fy</source>
        <translation>As ≤ As,max = (0.75·Cc,b + Cs,b)/fy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The minimum tension steel holds where φMn ≥ 1.2·Mcr (%1; the codes&apos; formula needs a web width, which a triangle lacks) or, with Mu, where As ≥ 4/3·As,s, As,s the least area for φMn ≥ Mu within the beam limit (%2).</source>
        <translation>Tulangan tarik minimum terpenuhi bila φMn ≥ 1.2·Mcr (%1; rumus peraturan memerlukan lebar badan, yang tak dimiliki segitiga) atau, dengan Mu, bila As ≥ 4/3·As,s, As,s luas terkecil untuk φMn ≥ Mu di dalam batas (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An indication: for each size the fewest bars that reach the area, %1 at least along the base, %2 in the stirrup&apos;s apex corner; one layer holds them where the chord at their depth of the section inset by cc + ds + db/2 is at least (n − 1)·(db + s), s = max(%3 mm, db, 4/3·dagg); cc = %4 mm, ds = %5 mm, dagg = %6 mm</source>
        <translation>Usulan tulangan (petunjuk): tiap diameter dengan batang paling sedikit yang mencapai luas itu (minimal %1 di alas, %2 di sudut puncak sengkang) muat dalam satu lapis bila lebar pada kedalamannya, dengan sisi penampang digeser ke dalam sejauh cc + ds + db/2, ≥ (n − 1)·(db + s), s = maks(%3 mm, db, 4/3·dagg); cc = %4 mm, ds = %5 mm, dagg = %6 mm</translation>
    </message>
    <message>
        <source>An indication: for each size the fewest bars that reach the area, %1 at least along the base, %2 in the stirrup&apos;s apex corner; one layer holds them where the chord at their depth of the section inset by cc + ds + db/2 is at least (n − 1)·(db + s), s = max(%3 mm, db, 4/3·dagg); cc = %4 mm, ds = %5 mm, dagg = %6 mm.</source>
        <translation type="vanished">Petunjuk: tiap diameter dengan batang paling sedikit yang mencapai luas itu (minimal %1 di alas, %2 di sudut puncak sengkang) muat dalam satu lapis bila lebar pada kedalamannya, dengan sisi penampang digeser ke dalam sejauh cc + ds + db/2, ≥ (n − 1)·(db + s), s = maks(%3 mm, db, 4/3·dagg); cc = %4 mm, ds = %5 mm, dagg = %6 mm.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flexural strength only: shear, torsion, deflection, cracking and development are not checked.</source>
        <translation>Hanya kuat lentur: geser, torsi, lendutan, retak dan panjang penyaluran tidak diperiksa.</translation>
    </message>
    <message>
        <source>φMn is less than 1.2·Mcr: less steel than cracking needs.</source>
        <translation type="vanished">φMn kurang dari 1.2·Mcr: tulangan lebih sedikit daripada yang diperlukan terhadap retak.</translation>
    </message>
    <message>
        <source>The minimum tension steel is judged by the cracking moment, φMn ≥ 1.2·Mcr: the codes&apos; minimum-steel formula needs a web width, which a triangle lacks.</source>
        <translation type="vanished">Tulangan tarik minimum dinilai dengan momen retak, φMn ≥ 1.2·Mcr: rumus tulangan minimum dalam peraturan memerlukan lebar badan, yang tidak dimiliki penampang segitiga.</translation>
    </message>
    <message>
        <source>An indication: for each size the fewest bars, at least %1, that reach As,req; one layer holds them where the chord at d of the section inset by cc + ds + db/2 is at least (n − 1)·(db + s), s = max(%2 mm, db, 4/3·dagg); cc = %3 mm, ds = %4 mm, dagg = %5 mm.</source>
        <translation type="vanished">Sebagai petunjuk: untuk tiap diameter, jumlah batang paling sedikit, minimal %1, yang luasnya mencapai As,req; batang-batang itu muat dalam satu lapis bila lebar pada kedalaman d dari penampang yang setiap sisinya digeser ke dalam sejauh cc + ds + db/2 paling sedikit (n − 1)·(db + s), dengan jarak bersih s = maks(%2 mm, db, 4/3·dagg); cc = %3 mm, ds = %4 mm, dagg = %5 mm.</translation>
    </message>
    <message>
        <source>No set of one size fits in one layer at d = %1 mm: use two layers, which moves d.</source>
        <translation type="vanished">Tidak ada susunan tulangan satu diameter yang muat dalam satu lapis pada d = %1 mm: gunakan dua lapis, yang mengubah d.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Compression steel inside the stress block (d&apos; &lt; a) displaces concrete: Cs = A&apos;s·(f&apos;s − 0.85·fc).</source>
        <translation>Tulangan tekan di dalam blok tegangan tekan (d&apos; &lt; a) luas beton yang ditempati A&apos;s dikurangkan: Cs = A&apos;s·(f&apos;s − 0.85·fc).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A size of the bars&apos; detailing (cc, ds, dagg) is a number of 0 mm or more.</source>
        <translation>Ukuran detail penulangan (cc, ds, dagg) harus berupa angka ≥ 0 mm.</translation>
    </message>
    <message>
        <source>An indication: the fewest bars of each size whose area reaches As,req, and whether they fit in one layer with %1 mm to each side face and a clear spacing of the larger of %2 mm and db.</source>
        <translation type="vanished">Sebagai petunjuk: jumlah batang tulangan paling sedikit untuk tiap diameter yang luasnya mencapai As,req, dan apakah batang-batang itu muat dalam satu lapis dengan jarak %1 mm ke tiap sisi samping dan jarak bersih sebesar nilai terbesar dari %2 mm dan db.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Mu is a number of 0 kN-m or more.</source>
        <translation>Mu harus berupa angka ≥ 0 kN-m.</translation>
    </message>
    <message>
        <location filename="../report/rows.cpp" line="-172"/>
        <source>strain of A&apos;s</source>
        <translation>regangan A&apos;s</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>strain of As</source>
        <translation>regangan As</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>stress of A&apos;s</source>
        <translation>tegangan A&apos;s</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>stress of As</source>
        <translation>tegangan As</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>state of A&apos;s</source>
        <translation>kondisi A&apos;s</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>state of As</source>
        <translation>kondisi As</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>compressed</source>
        <translation>tekan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stretched</source>
        <translation>tarik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, yielded</source>
        <translation>, sudah leleh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, elastic</source>
        <translation>, belum leleh</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>force of A&apos;s</source>
        <translation>gaya pada A&apos;s</translation>
    </message>
    <message>
        <location line="+236"/>
        <source>force of As</source>
        <translation>gaya pada As</translation>
    </message>
    <message>
        <source>force of A&apos;s, A&apos;s·(f&apos;s − 0.85·fc)</source>
        <translation type="vanished">gaya pada A&apos;s, A&apos;s·(f&apos;s − 0.85·fc)</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>lever arm of A&apos;s</source>
        <translation>lengan momen A&apos;s</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>lever arm of As</source>
        <translation>lengan momen As</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>stress-block depth, β1·c</source>
        <translation>tinggi blok tegangan tekan, β1·c</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>stress-block depth at balanced strain</source>
        <translation>tinggi blok tegangan tekan pada kondisi seimbang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>neutral-axis depth over d</source>
        <translation>kedalaman garis netral dibagi d</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>area of the stress block</source>
        <translation>luas blok tegangan tekan</translation>
    </message>
    <message>
        <source>concrete force, 0.85·fc·Ac</source>
        <translation type="vanished">gaya tekan beton, 0.85·fc·Ac</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>depth of the concrete force</source>
        <translation>jarak resultan gaya tekan beton dari serat tekan terluar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lever arm of Cc</source>
        <translation>lengan momen Cc</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>moments taken about</source>
        <translation>momen ditinjau terhadap</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the tension steel</source>
        <translation>tulangan tarik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the line of Cc</source>
        <translation>garis kerja Cc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>total compression</source>
        <translation>gaya tekan total</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>total tension</source>
        <translation>gaya tarik total</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>net force ΣT − ΣC</source>
        <translation>selisih gaya ΣT − ΣC</translation>
    </message>
    <message>
        <location line="-238"/>
        <source>passes of the search</source>
        <translation>jumlah iterasi pencarian</translation>
    </message>
    <message>
        <location filename="../report/vocabulary.h" line="-128"/>
        <source>width of the triangle&apos;s base</source>
        <translation>lebar alas segitiga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>height of the triangle</source>
        <translation>tinggi segitiga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>depth of the compression steel A&apos;s</source>
        <translation>jarak tulangan tekan A&apos;s dari serat tekan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>area of the compression steel</source>
        <translation>luas tulangan tekan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>depth of the tension steel As</source>
        <translation>tinggi efektif penampang (serat tekan ke titik berat As)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>area of the tension steel</source>
        <translation>luas tulangan tarik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yield strength of the steel</source>
        <translation>kuat leleh tulangan yang disyaratkan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compressive strength of the concrete</source>
        <translation>kuat tekan beton yang disyaratkan</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the apex is the compression fibre</source>
        <translation>serat tekan terluar di puncak segitiga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>apex compressed</source>
        <translation>puncak tertekan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the base is the compression fibre</source>
        <translation>serat tekan terluar di alas segitiga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base compressed</source>
        <translation>alas tertekan</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No result: %1 is not a number</source>
        <translation>Tanpa hasil: %1 bukan angka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No result: b is 0</source>
        <translation>Tanpa hasil: b = 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No result: h is 0</source>
        <translation>Tanpa hasil: h = 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No result: d is 0</source>
        <translation>Tanpa hasil: d = 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No result: fy is %1</source>
        <translation>Tanpa hasil: fy = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No result: the trial depth is 0</source>
        <translation>Tanpa hasil: kedalaman coba = 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No result: no balance</source>
        <translation>Tanpa hasil: gaya tak setimbang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No result: moment not finite</source>
        <translation>Tanpa hasil: momen tak hingga</translation>
    </message>
    <message>
        <location filename="../report/method.cpp" line="+75"/>
        <source>Stress block of %1: %2, %3, Cc = %4 fc·Ac.</source>
        <translation>Blok tegangan %1: %2, %3, Cc = %4 fc·Ac.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Stress block of %1: %2 = %3, %4 = %5, Cc = %6 fc·Ac = %7.</source>
        <translation>Blok tegangan %1: %2 = %3, %4 = %5, Cc = %6 fc·Ac = %7.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Mn = Cc·zc + Cs·z&apos;s, moments about As: %1 · %2 + %3 · %4 = %5.</source>
        <translation>Mn = Cc·zc + Cs·z&apos;s, momen terhadap As: %1 · %2 + %3 · %4 = %5.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Mn = Ts·zs + T&apos;s·z&apos;s, moments about the line of Cc: %1 · %2 + %3 · %4 = %5.</source>
        <translation>Mn = Ts·zs + T&apos;s·z&apos;s, momen terhadap garis kerja Cc: %1 · %2 + %3 · %4 = %5.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Net tensile strain εt = %1·(d − c)/c = %2</source>
        <translation>Regangan tarik neto εt = %1·(d − c)/c = %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>φ = %1</source>
        <translation>φ = %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In the transition φ = %1 + %2·(εt − εty)/%3; here φ = %4</source>
        <translation>Di daerah transisi φ = %1 + %2·(εt − εty)/%3; di sini φ = %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the transition φ = %1 + %2·(εt − εty)/(%3 − εty); here φ = %4</source>
        <translation>Di daerah transisi φ = %1 + %2·(εt − εty)/(%3 − εty); di sini φ = %4</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Strain compatibility: the concrete strain is %1 at the compression fibre and varies linearly with depth; every depth is measured down from the compression fibre.</source>
        <translation>Kompatibilitas regangan: regangan beton %1 pada serat tekan terluar dan berubah linear terhadap kedalaman; setiap kedalaman diukur ke bawah dari serat tekan.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Concrete: the equivalent stress block of %1 fc over the depth a = β1 c, with β1 = %2 up to fc = %3 MPa, falling by %4 per %5 MPa to %6 above %7 MPa.</source>
        <translation>Beton: blok tegangan tekan ekuivalen sebesar %1 fc sedalam a = β1 c, dengan β1 = %2 hingga fc = %3 MPa, berkurang %4 per %5 MPa hingga %6 di atas %7 MPa.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Steel: elastic-perfectly-plastic, fs = Es εs below the yield strain fy / Es and fy from it on, Es = %1 MPa.</source>
        <translation>Baja tulangan: elastis-plastis sempurna, fs = Es·εs bila εs &lt; εy = fy/Es, dan fs = fy bila εs ≥ εy, Es = %1 MPa.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Balance: the neutral-axis depth c between 0 and d found by bisection until the net force ΣT − ΣC is below %1 N.</source>
        <translation>Keseimbangan gaya: kedalaman garis netral c antara 0 dan d dicari dengan metode bagi dua hingga selisih gaya ΣT − ΣC kurang dari %1 N.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failure mode: a_bal = d · %1 β1 / (%1 + fy); under-reinforced when a ≤ a_bal, otherwise over-reinforced.</source>
        <translation>Ragam keruntuhan: a_bal = d · %1 β1 / (%1 + fy); bertulangan lemah (under-reinforced) bila a ≤ a_bal, selain itu bertulangan kuat (over-reinforced).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>β1 = %1 up to fc = %2 MPa, less %3 per %4 MPa, %5 above %6 MPa</source>
        <translation>β1 = %1 hingga fc = %2 MPa, berkurang %3 per %4 MPa, %5 di atas %6 MPa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Strain: plane sections remain plane; εcu = %1 at the compression fibre, linear with depth</source>
        <translation>Regangan: penampang datar tetap datar; εcu = %1 pada serat tekan terluar, berubah linear terhadap kedalaman</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>β1 = %1 up to fc = %2 MPa, less %3 per %4 MPa, %5 from %6 MPa</source>
        <translation>β1 = %1 hingga fc = %2 MPa, berkurang %3 per %4 MPa, %5 mulai %6 MPa</translation>
    </message>
    <message>
        <source>Strain: εcu = %1 at the compression fibre, linear with depth</source>
        <translation type="vanished">Regangan: εcu = %1 pada serat tekan terluar, berubah linear terhadap kedalaman</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Concrete: a stress block of %1 fc over a = β1 c</source>
        <translation>Beton: blok tegangan tekan %1 fc sedalam a = β1 c</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normal-weight concrete: λ = 1.</source>
        <translation>Beton berat normal: λ = 1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Steel: fs = Es εs up to fy, Es = %1 MPa</source>
        <translation>Baja tulangan: fs = Es εs hingga fy, Es = %1 MPa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Balance: c between 0 and d by bisection until |ΣT − ΣC| &lt; %1 N; under-reinforced when a ≤ a_bal = d · %2 β1 / (%2 + fy).</source>
        <translation>Keseimbangan gaya: c antara 0 dan d dicari dengan metode bagi dua hingga |ΣT − ΣC| &lt; %1 N; bertulangan lemah (under-reinforced) bila a ≤ a_bal = d · %2 β1 / (%2 + fy).</translation>
    </message>
    <message>
        <location filename="../report/sheettexts.cpp" line="+60"/>
        <source>φ = %1 for flexure</source>
        <translation>φ = %1 untuk lentur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>εty + %1</source>
        <translation>εty + %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>φ = %1 where tension-controlled, εt ≥ %2; %3 where compression-controlled, εt ≤ εty; in a line between</source>
        <translation>φ = %1 bila terkendali tarik, εt ≥ %2; %3 bila terkendali tekan, εt ≤ εty; linear di antaranya</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s.</source>
        <translation>Tulangan tarik minimum (%1; %2): φMn ≥ 1.2·Mcr, atau dengan Mu As ≥ 4/3·As,s.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s; here it holds.</source>
        <translation>Tulangan tarik minimum (%1; %2): φMn ≥ 1.2·Mcr, atau dengan Mu As ≥ 4/3·As,s; di sini terpenuhi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s; here it does not hold.</source>
        <translation>Tulangan tarik minimum (%1; %2): φMn ≥ 1.2·Mcr, atau dengan Mu As ≥ 4/3·As,s; di sini tidak terpenuhi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s; here %3 and %4: it holds.</source>
        <translation>Tulangan tarik minimum (%1; %2): φMn ≥ 1.2·Mcr, atau dengan Mu As ≥ 4/3·As,s; di sini %3 dan %4: terpenuhi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s; here %3 and %4: it does not hold.</source>
        <translation>Tulangan tarik minimum (%1; %2): φMn ≥ 1.2·Mcr, atau dengan Mu As ≥ 4/3·As,s; di sini %3 dan %4: tidak terpenuhi.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bars as given, one layer each: %1.</source>
        <translation>Tulangan yang diberikan, masing-masing satu lapis: %1.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Under-reinforced Section</source>
        <translation>Penampang bertulangan lemah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Over-reinforced Section</source>
        <translation>Penampang bertulangan kuat</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>As = %1 mm2</source>
        <translation>As,terpasang = %1 mm2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As,req = %1 mm2</source>
        <translation>As,perlu = %1 mm2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As,max (εt = %1) = %2 mm2</source>
        <translation>As,max (εt = %1) = %2 mm2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>As,max = 0.75·As,b = %1 mm2</source>
        <translation>As,max = 0,75·As,b = %1 mm2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>reduce As (%1) or add A&apos;s</source>
        <translation>kurangi As (%1) atau tambah A&apos;s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>reduce As or add A&apos;s</source>
        <translation>kurangi As atau tambah A&apos;s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>increase As (%1)</source>
        <translation>tambah As (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>increase As</source>
        <translation>tambah As</translation>
    </message>
    <message>
        <source>under-reinforced section</source>
        <translation type="vanished">Penampang bertulangan lemah</translation>
    </message>
    <message>
        <source>over-reinforced section</source>
        <translation type="vanished">Penampang bertulangan kuat</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Beam limit of %1 (%3): %2; it holds.</source>
        <translation>Batas regangan tulangan balok nonprategang menurut %1 (%3): %2; terpenuhi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beam limit of %1 (%3): %2.</source>
        <translation>Batas regangan tulangan balok nonprategang menurut %1 (%3): %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>As,req = %1 mm2, the least for which strength, the beam limit and the minimum steel hold</source>
        <translation>As,perlu = %1 mm2, luas tulangan tarik terkecil yang memenuhi φMn ≥ Mu, batas regangan dan tulangan minimum</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>; bars: %1 in one layer.</source>
        <translation>; tulangan: %1 dalam satu lapis.</translation>
    </message>
    <message>
        <location filename="../report/sheetfields.h" line="+23"/>
        <source>Project:</source>
        <translation>Proyek:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beam mark:</source>
        <translation>Kode balok:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Designed by:</source>
        <translation>Dihitung oleh:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checked by:</source>
        <translation>Diperiksa oleh:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Revision:</source>
        <translation>Revisi:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Approved by:</source>
        <translation>Disetujui oleh:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date:</source>
        <translation>Tanggal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Document no.:</source>
        <translation>No. dokumen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firm:</source>
        <translation>Perusahaan:</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>As (mm2)</source>
        <translation type="vanished">As (mm2)</translation>
    </message>
    <message>
        <source>moment (kN-m)</source>
        <translation type="vanished">momen (kN-m)</translation>
    </message>
    <message>
        <location filename="../draw/designchart.cpp" line="+109"/>
        <source>As (mm²)</source>
        <translation>As (mm²)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>moment (kN·m)</source>
        <translation>momen (kN·m)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>φMn and Mn against As, %1</source>
        <translation>φMn dan Mn terhadap As, %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mn</source>
        <translation>Mn</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>φMn</source>
        <translation>φMn</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>beam limit, As = %1 mm²</source>
        <translation>batas regangan tulangan balok nonprategang, As = %1 mm²</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As = %1 mm²</source>
        <translation>As,terpasang = %1 mm²</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>As,req = %1 mm²</source>
        <translation>As,perlu = %1 mm²</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Mu = %1 kN·m</source>
        <translation>Mu = %1 kN·m</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1.2·Mcr = %1 kN·m</source>
        <translation>1.2·Mcr = %1 kN·m</translation>
    </message>
    <message>
        <source>beam limit, As = %1 mm2</source>
        <translation type="vanished">batas tulangan maksimum balok, As = %1 mm2</translation>
    </message>
    <message>
        <source>As = %1 mm2</source>
        <translation type="vanished">As = %1 mm2</translation>
    </message>
    <message>
        <source>As,req = %1 mm2</source>
        <translation type="vanished">As,req = %1 mm2</translation>
    </message>
    <message>
        <source>Mu = %1 kN-m</source>
        <translation type="vanished">Mu = %1 kN-m</translation>
    </message>
    <message>
        <source>1.2·Mcr = %1 kN-m</source>
        <translation type="vanished">1.2·Mcr = %1 kN-m</translation>
    </message>
    <message>
        <location filename="../draw/searchchart.cpp" line="+27"/>
        <source>|ΔF| of each pass</source>
        <translation>|ΔF| tiap iterasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pass</source>
        <translation>iterasi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>|ΔF| (N)</source>
        <translation>|ΔF| (N)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>tolerance %1 N</source>
        <translation>toleransi %1 N</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/batch.cpp" line="+531"/>
        <location filename="../cli/commandline.cpp" line="+170"/>
        <source>cannot write the output: %1</source>
        <translation>tidak dapat menulis keluaran: %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cannot read the input: %1</source>
        <translation>tidak dapat membaca masukan: %1</translation>
    </message>
    <message>
        <location filename="../cli/help.cpp" line="+28"/>
        <source>Batch: CSV rows &quot;%1&quot; from FILE, or from standard input
for -, each line ending in LF or CR LF. Fields may be quoted; blanks around a
field, and empty fields after the last, are ignored. Blank lines and lines
starting with # are skipped, and so is a first line that is not all numbers (a
header). A header whose first column is &quot;mark&quot;, &quot;beam&quot; or &quot;id&quot; (in any case)
says that each row starts with the beam&apos;s mark, which the output passes through
as its first column, &quot;mark&quot;. Prints the CSV header
&quot;%2&quot;, then one
row per input row in order: the inputs as read, Mn (&quot;00.00&quot;, empty without a
result), Kondisi (the verdict, &quot;No result: &lt;why&gt;&quot;, or &quot;error: &lt;column&gt;: &lt;why&gt;&quot;
for a row that cannot be read), c, a and a_bal in mm (empty where one is too
large for a number), the passes of the search and the warnings joined by &quot;; &quot;.
Lines end in LF; fields are quoted as RFC 4180 says. A file whose first line
(its header, or its first row) is separated by semicolons, as spreadsheets save
CSV where the decimal mark is a comma, is read with &quot;;&quot; between the fields and a
decimal comma (&quot;942,5&quot;; a period there is refused), and the output is written
the same way. Any number of rows in constant memory; a line longer than %3
bytes, its line end left out, gives an error row.</source>
        <translation>Massal (batch): baris CSV &quot;%1&quot; dari BERKAS, atau dari
masukan standar untuk -, tiap baris diakhiri LF atau CR LF. Kolom boleh diapit
tanda kutip; spasi di sekitar kolom, dan kolom kosong setelah kolom terakhir,
diabaikan. Baris kosong dan baris yang diawali # dilewati, demikian pula baris
pertama yang tidak seluruhnya angka (judul kolom). Judul kolom yang kolom
pertamanya &quot;mark&quot;, &quot;beam&quot; atau &quot;id&quot; (huruf besar atau kecil) menyatakan bahwa
tiap baris diawali kode balok, yang diteruskan ke keluaran sebagai kolom
pertamanya, &quot;mark&quot;. Mencetak judul CSV
&quot;%2&quot;, lalu satu
baris untuk tiap baris masukan secara berurutan: masukan sebagaimana terbaca, Mn
(&quot;00.00&quot;, kosong bila tanpa hasil), Kondisi (kesimpulan, &quot;No result: &lt;alasan&gt;&quot;,
atau &quot;error: &lt;kolom&gt;: &lt;alasan&gt;&quot; untuk baris yang tidak dapat dibaca), c, a dan
a_bal dalam mm (kosong bila nilainya terlalu besar untuk sebuah bilangan), jumlah
iterasi pencarian dan peringatan yang digabung dengan &quot;; &quot;. Baris diakhiri LF;
kolom diapit tanda kutip sesuai RFC 4180. Berkas yang baris pertamanya (judul
kolom, atau baris pertamanya) dipisah titik koma, seperti CSV yang disimpan
lembar kerja bila tanda desimalnya koma, dibaca dengan &quot;;&quot; di antara kolom dan
koma desimal (&quot;942,5&quot;; titik di sana ditolak), dan keluarannya ditulis dengan
cara yang sama. Berapa pun jumlah barisnya dalam memori tetap; baris yang lebih
panjang dari %3 byte, tanpa akhir barisnya, menghasilkan baris galat.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>one</source>
        <comment>a count of bars</comment>
        <translation>satu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two</source>
        <comment>a count of bars</comment>
        <translation>dua</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Design check: --code sni2847-2019 (SNI 2847:2019, which follows ACI 318M-14),
aci318-19 (ACI 318-19) or sni2847-2002 (SNI 03-2847-2002); --mu, --cover,
--stirrup or --aggregate alone checks to sni2847-2019. Mu is the design
moment in kN-m, one number of 0 or more. The check calculates to the code:
its beta1 (%1 up to %2 MPa, %3 from %4 MPa; SNI 03-2847-2002: the
program&apos;s), and A&apos;s inside the stress block displaces concrete, Cs = A&apos;s
(f&apos;s - %5 fc). The net tensile strain et = %6(d - c)/c gives phi: %7
when tension-controlled (et &gt;= %8; ACI 318-19: et &gt;= ety + %9), %10
when compression-controlled (et &lt;= ety = fy/%11), between them in a line;
the beam limit is et &gt;= %12 (ACI 318-19: tension-controlled). SNI
03-2847-2002: phi = %13, the limit As &lt;= As,max = (%20 Cc,b + Cs,b)/fy.
Mcr = fr Ig/yt with fr = %14 sqrt(fc) (SNI 03-2847-2002: %15 sqrt(fc)).
The minimum steel holds where phiMn &gt;= %16 Mcr or, with Mu, As &gt;= %21 As,s,
As,s the least whole mm2 of As for which phiMn &gt;= Mu and the limit hold.
Bars: the fewest of one size, D%22 to D%23, %24 at least along the base and
%25 in the stirrup&apos;s apex corner (A&apos;s apex compressed, As base compressed),
that fit in one layer: the section inset by the cover (--cover, %26 mm), the
stirrup (--stirrup, %27 mm) and half the bar, the clear spacing max(%28 mm,
db, %29 of --aggregate, %30 mm). The section is OK when phiMn &gt;= Mu, the
limit and the minimum steel hold and the bars of As at d and of A&apos;s at d&apos;
fit; As,req is the least whole mm2 of As for which strength, the limit and
the minimum steel hold. fc below %17 MPa or fy above %18 MPa (the current
codes) is a warning. The text adds one &quot;&lt;key&gt; = &lt;value&gt; &lt;unit&gt;&quot; line per
design value after the two result lines (Mcr_1_2 is %16 Mcr, As_s is As,s,
As_exempt %21 As,s rounded up, As_fits and As_prime_fits the bars as
given); --json adds the object &quot;design&quot; (%31, and bars for
As,req, bars_As and bars_As_prime for the areas as given: {count,
diameter, area}; null where the check has no value or no set fits);
--batch reads Mu from a header column &quot;Mu&quot; after fc (an empty field is
none) and appends the columns
&quot;%19&quot;
(true/false, empty where there is no value); --sheet puts the check on the
sheet, as one calculation to the code.</source>
        <translation>Pemeriksaan kekuatan lentur: --code sni2847-2019 (SNI 2847:2019, yang
mengikuti ACI 318M-14), aci318-19 (ACI 318-19) atau sni2847-2002 (SNI
03-2847-2002); --mu, --cover, --stirrup atau --aggregate saja memeriksa
menurut sni2847-2019. Mu adalah momen terfaktor dalam kN-m, satu angka 0 atau
lebih. Pemeriksaan menghitung menurut peraturan: beta1-nya (%1 hingga %2
MPa, %3 mulai %4 MPa; SNI 03-2847-2002: beta1 dari program), dan luas beton
yang ditempati A&apos;s di dalam blok tegangan tekan dikurangkan, Cs = A&apos;s (f&apos;s -
%5 fc). Regangan tarik neto et = %6(d - c)/c menentukan phi: %7 bila
terkendali tarik (et &gt;= %8; ACI 318-19: et &gt;= ety + %9), %10 bila
terkendali tekan (et &lt;= ety = fy/%11), di antaranya secara linear; batas
regangan tulangan balok nonprategang adalah et &gt;= %12 (ACI 318-19:
terkendali tarik). SNI 03-2847-2002: phi = %13, batasnya As &lt;= As,max = (%20
Cc,b + Cs,b)/fy. Mcr = fr Ig/yt dengan fr = %14 sqrt(fc) (SNI 03-2847-2002:
%15 sqrt(fc)). Syarat tulangan minimum terpenuhi bila phiMn &gt;= %16 Mcr atau,
dengan Mu, As &gt;= %21 As,s, dengan As,s luas As terkecil (dalam mm2 penuh) yang
memberikan phiMn &gt;= Mu dalam batas. Tulangan: jumlah batang paling sedikit
dari satu diameter, D%22 hingga D%23, minimal %24 di sepanjang alas dan %25 di
sudut puncak sengkang (A&apos;s bila puncak tertekan, As bila alas tertekan), yang
muat dalam satu lapis: penampang digeser ke dalam sejauh selimut (--cover, %26
mm), sengkang (--stirrup, %27 mm) dan setengah diameter batang, dengan jarak
bersih maks(%28 mm, db, %29 dari --aggregate, %30 mm). Penampang OK bila phiMn
&gt;= Mu, batas dan syarat tulangan minimum terpenuhi, dan tulangan As pada d
serta A&apos;s pada d&apos; muat; As,perlu adalah luas As terkecil (dalam mm2 penuh)
yang memenuhi kekuatan, batas dan syarat tulangan minimum. fc di bawah %17 MPa
atau fy di atas %18 MPa (peraturan terkini) diberi peringatan. Keluaran teks
menambahkan satu baris &quot;&lt;key&gt; = &lt;value&gt; &lt;unit&gt;&quot; untuk tiap nilai desain
setelah dua baris hasil (Mcr_1_2 adalah %16 Mcr, As_s adalah As,s, As_exempt
%21 As,s yang dibulatkan ke atas, As_fits dan As_prime_fits tulangan yang
diberikan); --json menambahkan objek &quot;design&quot; (%31, serta bars untuk
As,perlu, bars_As dan bars_As_prime untuk luas yang diberikan: {count,
diameter, area}; null bila pemeriksaan tidak memiliki nilainya atau tidak ada
susunan yang muat); --batch membaca Mu dari kolom berjudul &quot;Mu&quot; setelah fc
(kolom kosong berarti tidak ada) dan menambahkan kolom
&quot;%19&quot;
(true/false, kosong bila tidak ada nilai); --sheet mencantumkan pemeriksaan
pada lembar, sebagai satu perhitungan menurut peraturan.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>FILE</source>
        <comment>the placeholder of --batch&apos;s file</comment>
        <translation>BERKAS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OUT.pdf</source>
        <comment>the placeholder of --sheet&apos;s file</comment>
        <translation>KELUARAN.pdf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CODE</source>
        <comment>the placeholder of --code&apos;s value</comment>
        <translation>PERATURAN</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TEXT</source>
        <comment>the placeholder of a title block field</comment>
        <translation>TEKS</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>NAME</source>
        <comment>the placeholder of a title block field</comment>
        <translation>NAMA</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Any of the first three forms takes --code CODE for the design check, one
section and --sheet also --mu MU and the bars&apos; --cover, --stirrup and
--aggregate MM; --sheet takes the title block&apos;s --firm, --project, --beam,
--document, --revision, --date, --designer, --checker and --approver, each
at most 200 characters on one line.</source>
        <translation>Ketiga bentuk pertama menerima --code CODE untuk pemeriksaan kekuatan lentur,
satu penampang dan --sheet juga menerima --mu MU serta --cover, --stirrup dan
--aggregate MM untuk tulangan; --sheet menerima isian kop lembar --firm,
--project, --beam, --document, --revision, --date, --designer, --checker dan
--approver, masing-masing paling banyak 200 karakter dalam satu baris.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sheet: writes the calculation sheet of the section, the window&apos;s, as a PDF to
OUT.pdf: one page without --code, two with it (the design chart, and what of
the check the first page has no room for, on the second); many warnings or
long fields of the title block, which is on every page, can add a page. A
file of that name is replaced only once the new one is whole.
It prints nothing, and needs no display: unless QT_QPA_PLATFORM names a
platform (an empty one names none), it paints on Qt&apos;s offscreen one. A platform
named there that cannot start is a failure.</source>
        <translation>Lembar: menulis lembar perhitungan penampang, sama dengan dari jendela program,
sebagai PDF ke KELUARAN.pdf: satu halaman tanpa --code, dua dengannya (grafik
pemeriksaan, dan bagian pemeriksaan yang tidak muat di halaman pertama, di
halaman kedua); banyak peringatan atau isian kop lembar yang panjang, yang ada
di setiap halaman, dapat menambah satu halaman. Berkas dengan nama itu baru
diganti setelah berkas baru utuh. Tidak mencetak apa pun dan tidak memerlukan
layar: kecuali QT_QPA_PLATFORM menyebut suatu platform (nilai kosong tidak
menyebut platform apa pun), lembar digambar pada platform offscreen Qt.
Platform yang disebut di sana tetapi tidak dapat dijalankan adalah kegagalan.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>So that a spreadsheet takes a mark for text, not for a formula, a mark whose
first character after any spaces is =, +, -, @, a tab or a carriage return, or
a fullwidth =, +, - or @, is written with an apostrophe (&apos;) before it; a control
or format character in a mark (the bidirectional controls among them) is
written as ?. A mark in quotes may hold line breaks, each written as a space:
one row in, one row out. Any other mark is passed through byte for byte.</source>
        <translation>Agar program lembar kerja menganggap kode balok sebagai teks, bukan rumus, kode
yang karakter pertamanya setelah spasi adalah =, +, -, @, tab atau carriage
return, atau =, +, - atau @ lebar penuh, ditulis dengan apostrof (&apos;) di
depannya; karakter kendali atau karakter format dalam kode (termasuk karakter
kendali dua arah) ditulis sebagai ?. Kode yang diapit tanda kutip boleh memuat
pindah baris, masing-masing ditulis sebagai spasi: satu baris masuk, satu baris
keluar. Kode lain diteruskan byte demi byte.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Exit status: %1 every section has a moment, %2 the section or some row has none,
%3 wrong arguments, or a file that cannot be opened, read or written.</source>
        <translation>Status keluar: %1 setiap penampang memiliki momen, %2 penampang atau sebagian
baris tidak memiliki momen, %3 argumen salah, atau berkas yang tidak dapat
dibuka, dibaca atau ditulis.</translation>
    </message>
    <message>
        <source>Batch: CSV rows &quot;%1&quot; from FILE, or from standard input
for -, each line ending in LF or CR LF. Fields may be quoted; blanks around a
field, and empty fields after the last, are ignored. Blank lines and lines
starting with # are skipped, and so is a first line that is not all numbers (a
header). A header whose first column is &quot;mark&quot;, &quot;beam&quot; or &quot;id&quot; (in any case)
says that each row starts with the beam&apos;s mark, which the output passes through
as its first column, &quot;mark&quot;. Prints the CSV header
&quot;%2&quot;, then one
row per input row in order: the inputs as read, Mn (&quot;00.00&quot;, empty without a
result), Kondisi (the verdict, &quot;No result: &lt;why&gt;&quot;, or &quot;error: &lt;column&gt;: &lt;why&gt;&quot;
for a row that cannot be read), c, a and a_bal in mm, the passes of the search
and the warnings joined by &quot;; &quot;. Lines end in LF; fields are quoted as
RFC 4180 says. A file whose first line (its header, or its first row) is
separated by semicolons, as spreadsheets save CSV where the decimal mark is a
comma, is read with &quot;;&quot; between the fields and a decimal comma (&quot;942,5&quot;; a
period there is refused), and the output is written the same way. Any number
of rows in constant memory; a line longer than %3 bytes, its line end left
out, gives an error row.</source>
        <translation type="vanished">Massal (batch): baris CSV &quot;%1&quot; dari BERKAS, atau dari
masukan standar untuk -, tiap baris diakhiri LF atau CR LF. Kolom boleh diapit
tanda kutip; spasi di sekitar kolom, dan kolom kosong setelah kolom terakhir,
diabaikan. Baris kosong dan baris yang diawali # dilewati, demikian pula baris
pertama yang tidak seluruhnya angka (judul kolom). Judul kolom yang kolom
pertamanya &quot;mark&quot;, &quot;beam&quot; atau &quot;id&quot; (huruf besar atau kecil) menyatakan bahwa
tiap baris diawali kode balok, yang diteruskan ke keluaran sebagai kolom
pertamanya, &quot;mark&quot;. Mencetak judul CSV
&quot;%2&quot;, lalu satu
baris untuk tiap baris masukan secara berurutan: masukan sebagaimana terbaca, Mn
(&quot;00.00&quot;, kosong bila tanpa hasil), Kondisi (kesimpulan, &quot;No result: &lt;alasan&gt;&quot;,
atau &quot;error: &lt;kolom&gt;: &lt;alasan&gt;&quot; untuk baris yang tidak dapat dibaca), c, a dan
a_bal dalam mm, jumlah iterasi pencarian dan peringatan yang digabung dengan &quot;;
&quot;. Baris diakhiri LF; kolom diapit tanda kutip sesuai RFC 4180. Berkas yang
baris pertamanya (judul kolom, atau baris pertamanya) dipisah titik koma,
seperti CSV yang disimpan lembar kerja bila tanda desimalnya koma, dibaca dengan
&quot;;&quot; di antara kolom dan koma desimal (&quot;942,5&quot;; titik di sana ditolak), dan
keluarannya ditulis dengan cara yang sama. Berapa pun jumlah barisnya dalam
memori tetap; baris yang lebih panjang dari %3 byte, tanpa akhir barisnya,
menghasilkan baris galat.</translation>
    </message>
    <message>
        <source>Design check: --code sni2847-2019 (SNI 2847:2019, which follows ACI 318M-14),
aci318-19 (ACI 318-19) or sni2847-2002 (SNI 03-2847-2002); --mu, --cover,
--stirrup or --aggregate alone checks to sni2847-2019. Mu is the design
moment in kN-m, one number of 0 or more. The check calculates to the code:
its beta1 (%1 up to %2 MPa, %3 from %4 MPa; SNI 03-2847-2002: the
program&apos;s), and A&apos;s inside the stress block displaces concrete, Cs = A&apos;s
(f&apos;s - %5 fc). The net tensile strain et = %6(d - c)/c gives phi: %7
when tension-controlled (et &gt;= %8; ACI 318-19: et &gt;= ety + %9), %10
when compression-controlled (et &lt;= ety = fy/%11), between them in a line;
the beam limit is et &gt;= %12. SNI 03-2847-2002: phi = %13, the limit
As &lt;= As,max = (0.75 Cc,b + Cs,b)/fy. Mcr = fr Ig/yt with fr = %14 sqrt(fc)
(SNI 03-2847-2002: %15 sqrt(fc)). The section is OK when phiMn &gt;= Mu and the
limit holds; As,req is the least whole mm2 of As for which it is, and its
bars the fewest of one size, D13 to D32 and two at least, that fit in one
layer: the section inset by the cover (--cover, 40 mm), the stirrup
(--stirrup, 10 mm) and half the bar, the clear spacing max(25 mm, db,
4/3 of --aggregate, 20 mm). The text adds one &quot;&lt;key&gt; = &lt;value&gt; &lt;unit&gt;&quot; line
per design value after the two result lines (Mcr_1_2 is %16 Mcr, the least
phiMn for the minimum steel); --json adds the object &quot;design&quot; (code, beta1,
Mn, c, eps_t, eps_ty, phi, phiMn, class, limit, limit_ok, As_max, fr, Ig, yt,
Mcr, Mu, ratio, ok, As_required, As_required_note, and bars: {count,
diameter, area}; null where the check has no value); --batch reads Mu from a
header column &quot;Mu&quot; after fc (an empty field is none) and appends the columns
&quot;%17&quot; (true/false,
empty where there is no value); --sheet puts the check on the sheet, as one
calculation to the code.</source>
        <translation type="vanished">Pemeriksaan desain: --code sni2847-2019 (SNI 2847:2019, yang mengikuti ACI
318M-14), aci318-19 (ACI 318-19) atau sni2847-2002 (SNI 03-2847-2002); --mu,
--cover, --stirrup atau --aggregate saja memeriksa menurut sni2847-2019. Mu
adalah momen terfaktor dalam kN-m, satu angka 0 atau lebih. Pemeriksaan
menghitung menurut peraturan: beta1-nya (%1 hingga %2 MPa, %3 mulai %4 MPa;
SNI 03-2847-2002: beta1 dari program), dan A&apos;s di dalam blok tegangan tekan
menggantikan beton, Cs = A&apos;s (f&apos;s - %5 fc). Regangan tarik neto
et = %6(d - c)/c menentukan phi: %7 bila terkendali tarik (et &gt;= %8;
ACI 318-19: et &gt;= ety + %9), %10 bila terkendali tekan (et &lt;= ety =
fy/%11), di antaranya secara linear; batas tulangan maksimum balok adalah
et &gt;= %12. SNI 03-2847-2002: phi = %13, batasnya As &lt;= As,max =
(0.75 Cc,b + Cs,b)/fy. Mcr = fr Ig/yt dengan fr = %14 sqrt(fc)
(SNI 03-2847-2002: %15 sqrt(fc)). Penampang OK bila phiMn &gt;= Mu dan batasnya
terpenuhi; As,req adalah luas tulangan tarik terkecil (dalam mm2 penuh) yang
memenuhinya, dan tulangannya adalah jumlah batang paling sedikit dari satu
diameter, D13 hingga D32 dan minimal dua, yang muat dalam satu lapis:
penampang digeser ke dalam sejauh selimut (--cover, 40 mm), sengkang
(--stirrup, 10 mm) dan setengah diameter batang, dengan jarak bersih
maks(25 mm, db, 4/3 dari --aggregate, 20 mm). Keluaran teks menambahkan satu
baris &quot;&lt;key&gt; = &lt;value&gt; &lt;unit&gt;&quot; untuk tiap nilai desain setelah dua baris
hasil (Mcr_1_2 adalah %16 Mcr, batas bawah phiMn untuk syarat tulangan minimum);
--json menambahkan objek &quot;design&quot; (code, beta1, Mn, c, eps_t, eps_ty, phi,
phiMn, class, limit, limit_ok, As_max, fr, Ig, yt, Mcr, Mu, ratio, ok,
As_required, As_required_note, dan bars: {count, diameter, area}; null bila
pemeriksaan tidak memiliki nilainya); --batch membaca Mu dari kolom berjudul
&quot;Mu&quot; setelah fc (kolom kosong berarti tidak ada) dan menambahkan kolom
&quot;%17&quot; (true/false,
kosong bila tidak ada nilai); --sheet mencantumkan pemeriksaan pada lembar,
sebagai satu perhitungan menurut peraturan.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Nominal moment Mn of a doubly reinforced triangular concrete beam, as the
window computes it; default.txt is neither read nor written.</source>
        <translation>Momen nominal Mn balok beton penampang segitiga bertulangan rangkap, seperti
yang dihitung jendela program; default.txt tidak dibaca maupun ditulis.</translation>
    </message>
    <message>
        <source>Any of the first three forms takes --code CODE for the design check, one
section and --sheet also --mu MU; --sheet takes the title block&apos;s --project,
--beam, --designer, --checker and --revision.</source>
        <translation type="vanished">Ketiga bentuk pertama menerima --code PERATURAN untuk pemeriksaan desain, satu
penampang dan --sheet juga menerima --mu MU; --sheet menerima isian kop lembar
--project, --beam, --designer, --checker dan --revision.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>One section: prints &quot;Mn = &lt;moment&gt; kN-m&quot; and the verdict on the next line
(Under-reinforced Section or Over-reinforded Section), the texts of the window;
without a result only the window&apos;s &quot;No result: &lt;why&gt;&quot;. --working adds the
working values, one &quot;&lt;name&gt; = &lt;value&gt; &lt;unit&gt;&quot; line each, the balanced steel
area and the warnings; --json prints all of that as one JSON object, its inputs
under their box names (b, h, d&apos;, A&apos;s, d, As, fy, fc).</source>
        <translation>Satu penampang: mencetak &quot;Mn = &lt;momen&gt; kN-m&quot; dan kesimpulannya di baris
berikutnya (Under-reinforced Section atau Over-reinforded Section), teks jendela
program; tanpa hasil hanya &quot;No result: &lt;alasan&gt;&quot; dari jendela. --working
menambahkan nilai-nilai antara, satu baris &quot;&lt;nama&gt; = &lt;nilai&gt; &lt;satuan&gt;&quot; untuk
tiap nilai, luas tulangan kondisi seimbang dan peringatan; --json mencetak
semuanya sebagai satu objek JSON, dengan masukan di bawah nama kotaknya (b, h,
d&apos;, A&apos;s, d, As, fy, fc).</translation>
    </message>
    <message>
        <source>Sheet: writes the calculation sheet of the section, the window&apos;s, as a one-page
PDF to OUT.pdf; a file of that name is replaced only once the new one is whole.
It prints nothing, and needs no display: unless QT_QPA_PLATFORM names a
platform (an empty one names none), it paints on Qt&apos;s offscreen one. A platform
named there that cannot start is a failure.</source>
        <translation type="vanished">Lembar: menulis lembar perhitungan penampang, sama dengan dari jendela program,
sebagai PDF satu halaman ke KELUARAN.pdf; berkas dengan nama itu baru diganti
setelah berkas baru utuh. Tidak mencetak apa pun dan tidak memerlukan layar:
kecuali QT_QPA_PLATFORM menyebut suatu platform (nilai kosong tidak menyebut
platform apa pun), lembar digambar pada platform offscreen Qt. Platform yang
disebut di sana tetapi tidak dapat dijalankan adalah kegagalan.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--sheet - writes the PDF to standard output, which is refused when that is a
terminal.</source>
        <translation>--sheet - menulis PDF ke keluaran standar, yang ditolak bila keluaran itu berupa
terminal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each value is one number and nothing else: an optional sign, digits with an
optional fraction after a period (5, 5., .5), an optional exponent (2.5e3).
&quot;12,5&quot;, &quot;inf&quot; or a number beyond the range of a double is refused. Every
argument that starts with one &quot;-&quot;, but for -h and -v, is a value: &quot;-942&quot; is a
negative number, and &quot;-inf&quot; is refused as no number; one that starts with &quot;--&quot;
is an option.</source>
        <translation>Setiap nilai adalah satu angka saja: tanda opsional, angka dengan pecahan
opsional setelah titik (5, 5., .5), eksponen opsional (2.5e3). &quot;12,5&quot;, &quot;inf&quot;
atau angka di luar jangkauan double ditolak. Setiap argumen yang diawali satu
&quot;-&quot;, kecuali -h dan -v, adalah nilai: &quot;-942&quot; adalah angka negatif, dan &quot;-inf&quot;
ditolak karena bukan angka; argumen yang diawali &quot;--&quot; adalah opsi.</translation>
    </message>
    <message>
        <source>Batch: CSV rows &quot;tipe,b,h,d&apos;,A&apos;s,d,As,fy,fc&quot; from FILE, or from standard input
for -, each line ending in LF or CR LF. Fields may be quoted; blanks around a
field, and empty fields after the last, are ignored. Blank lines and lines
starting with # are skipped, and so is a first line that is not all numbers (a
header). A header whose first column is &quot;mark&quot;, &quot;beam&quot; or &quot;id&quot; (in any case)
says that each row starts with the beam&apos;s mark, which the output passes through
as its first column, &quot;mark&quot;. Prints the CSV header
&quot;tipe,b,h,d&apos;,A&apos;s,d,As,fy,fc,Mn,Kondisi,c,a,a_bal,passes,warnings&quot;, then one
row per input row in order: the inputs as read, Mn (&quot;00.00&quot;, empty without a
result), Kondisi (the verdict, &quot;No result: &lt;why&gt;&quot;, or &quot;error: &lt;column&gt;: &lt;why&gt;&quot;
for a row that cannot be read), c, a and a_bal in mm, the passes of the search
and the warnings joined by &quot;; &quot;. Lines end in LF; fields are quoted as
RFC 4180 says. A file whose first line (its header, or its first row) is
separated by semicolons, as spreadsheets save CSV where the decimal mark is a
comma, is read with &quot;;&quot; between the fields and a decimal comma (&quot;942,5&quot;; a
period there is refused), and the output is written the same way. Any number
of rows in constant memory; a line longer than 65536 bytes, its line end left
out, gives an error row.</source>
        <translation type="vanished">Massal (batch): baris CSV &quot;tipe,b,h,d&apos;,A&apos;s,d,As,fy,fc&quot; dari BERKAS, atau dari
masukan standar untuk -, tiap baris diakhiri LF atau CR LF. Kolom boleh diapit
tanda kutip; spasi di sekitar kolom, dan kolom kosong setelah kolom terakhir,
diabaikan. Baris kosong dan baris yang diawali # dilewati, demikian pula baris
pertama yang tidak seluruhnya angka (judul kolom). Judul kolom yang kolom
pertamanya &quot;mark&quot;, &quot;beam&quot; atau &quot;id&quot; (huruf besar atau kecil) menyatakan bahwa
tiap baris diawali kode balok, yang diteruskan ke keluaran sebagai kolom
pertamanya, &quot;mark&quot;. Mencetak judul CSV
&quot;tipe,b,h,d&apos;,A&apos;s,d,As,fy,fc,Mn,Kondisi,c,a,a_bal,passes,warnings&quot;, lalu satu
baris untuk tiap baris masukan secara berurutan: masukan sebagaimana terbaca, Mn
(&quot;00.00&quot;, kosong bila tanpa hasil), Kondisi (kesimpulan, &quot;No result: &lt;alasan&gt;&quot;,
atau &quot;error: &lt;kolom&gt;: &lt;alasan&gt;&quot; untuk baris yang tidak dapat dibaca), c, a dan
a_bal dalam mm, jumlah iterasi pencarian dan peringatan yang digabung dengan &quot;;
&quot;. Baris diakhiri LF; kolom diapit tanda kutip sesuai RFC 4180. Berkas yang
baris pertamanya (judul kolom, atau baris pertamanya) dipisah titik koma,
seperti CSV yang disimpan lembar kerja bila tanda desimalnya koma, dibaca dengan
&quot;;&quot; di antara kolom dan koma desimal (&quot;942,5&quot;; titik di sana ditolak), dan
keluarannya ditulis dengan cara yang sama. Berapa pun jumlah barisnya dalam
memori tetap; baris yang lebih panjang dari 65536 byte, tanpa akhir barisnya,
menghasilkan baris galat.</translation>
    </message>
    <message>
        <source>So that a spreadsheet takes a mark for text, not for a formula, a mark that begins
with =, +, @, a tab or a carriage return is written with an apostrophe (&apos;) before
it, and a control character in a mark is written as ?; any other mark is passed
through byte for byte.</source>
        <translation type="vanished">Agar program lembar kerja menganggap kode balok sebagai teks, bukan rumus, kode
yang diawali =, +, @, tab atau carriage return ditulis dengan apostrof (&apos;) di
depannya, dan karakter kendali dalam kode ditulis sebagai ?; kode lain diteruskan
byte demi byte.</translation>
    </message>
    <message>
        <source>Design check: --code sni2847-2019 (SNI 2847:2019, which follows ACI 318M-14),
aci318-19 (ACI 318-19) or sni2847-2002 (SNI 03-2847-2002); --mu alone checks
to sni2847-2019. Mu is the design moment in kN-m, one number of 0 or more.
The net tensile strain et = 0.003(d - c)/c gives phi: 0.90 when
tension-controlled (et &gt;= 0.005; ACI 318-19: et &gt;= ety + 0.003), 0.65 when
compression-controlled (et &lt;= ety = fy/200000), between them in a line; the
beam limit is et &gt;= 0.004, and beta1 is the code&apos;s (0.85 up to 28 MPa, 0.65
from 55 MPa). SNI 03-2847-2002: phi = 0.80, the program&apos;s beta1, the limit
As &lt;= As,max = (0.75 Cc,b + Cs,b)/fy. The section is OK when phiMn &gt;= Mu and
the limit holds; As,req is the least whole mm2 of As for which it is. The
text adds one &quot;&lt;key&gt; = &lt;value&gt; &lt;unit&gt;&quot; line per design value after the two
result lines (Mcr_1_2 is 1.2 Mcr, the least phiMn for the minimum steel);
--json adds the object &quot;design&quot; (code, beta1, Mn, c, eps_t, eps_ty, phi,
phiMn, class, limit, limit_ok, As_max, Mcr, Mu, ratio, ok, As_required,
As_required_note; null where the check has no value); --batch reads Mu from a
header column &quot;Mu&quot; after fc (an empty field is none) and appends the columns
&quot;code,phi,phiMn,eps_t,class,limit_ok,Mu,ratio,ok,As_required&quot; (true/false,
empty where there is no value); --sheet puts the check on the sheet.</source>
        <translation type="vanished">Pemeriksaan desain: --code sni2847-2019 (SNI 2847:2019, yang mengikuti ACI
318M-14), aci318-19 (ACI 318-19) atau sni2847-2002 (SNI 03-2847-2002); --mu saja
memeriksa menurut sni2847-2019. Mu adalah momen terfaktor dalam kN-m, satu angka
0 atau lebih. Regangan tarik neto et = 0.003(d - c)/c menentukan phi: 0.90 bila
terkendali tarik (et &gt;= 0.005; ACI 318-19: et &gt;= ety + 0.003), 0.65 bila
terkendali tekan (et &lt;= ety = fy/200000), di antaranya secara linear; batas
tulangan maksimum balok adalah et &gt;= 0.004, dan beta1 menurut peraturan (0.85
hingga 28 MPa, 0.65 mulai 55 MPa). SNI 03-2847-2002: phi = 0.80, beta1 dari
program, batasnya As &lt;= As,max = (0.75 Cc,b + Cs,b)/fy. Penampang OK bila phiMn
&gt;= Mu dan batasnya terpenuhi; As,req adalah As terkecil (dalam mm2 penuh) yang
memenuhinya. Keluaran teks menambahkan satu baris &quot;&lt;kunci&gt; = &lt;nilai&gt; &lt;satuan&gt;&quot;
untuk tiap nilai desain setelah dua baris hasil (Mcr_1_2 adalah 1.2 Mcr, batas
bawah phiMn untuk syarat tulangan minimum); --json menambahkan objek &quot;design&quot;
(code, beta1, Mn, c, eps_t, eps_ty, phi, phiMn, class, limit, limit_ok, As_max,
Mcr, Mu, ratio, ok, As_required, As_required_note; null bila pemeriksaan tidak
memiliki nilainya); --batch membaca Mu dari kolom berjudul &quot;Mu&quot; setelah fc
(kolom kosong berarti tidak ada) dan menambahkan kolom
&quot;code,phi,phiMn,eps_t,class,limit_ok,Mu,ratio,ok,As_required&quot; (true/false,
kosong bila tidak ada nilai); --sheet mencantumkan pemeriksaan pada lembar.</translation>
    </message>
    <message>
        <location filename="../cli/options.cpp" line="+84"/>
        <source> or </source>
        <translation> atau </translation>
    </message>
    <message>
        <location filename="../cli/commandline.cpp" line="-114"/>
        <source>%1 is not a number</source>
        <translation>%1 bukan angka</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opsi tidak dikenal &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unknown options: %1 and %2 more.</source>
        <translation>Opsi tidak dikenal: %1 dan %2 lainnya.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown options: %1.</source>
        <translation>Opsi tidak dikenal: %1.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>standard output is closed</source>
        <translation>keluaran standar tertutup</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>the settings are not read: %1; the defaults apply</source>
        <translation>pengaturan tidak dibaca: %1; nilai bawaan yang berlaku</translation>
    </message>
    <message>
        <location filename="../cli/options.cpp" line="+10"/>
        <source>Print this help.</source>
        <translation>Cetak bantuan ini.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the version.</source>
        <translation>Cetak versi program.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The orientation: %1 (the default), or %2.</source>
        <translation>Orientasi penampang: %1 (bawaan), atau %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Also print the working values, the balanced steel area and the warnings.</source>
        <translation>Cetak juga nilai-nilai antara, luas tulangan kondisi seimbang dan peringatan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the section as one JSON object.</source>
        <translation>Cetak penampang sebagai satu objek JSON.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calculate every row of the CSV file, or of standard input for -.</source>
        <translation>Hitung setiap baris berkas CSV, atau masukan standar untuk -.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write the calculation sheet of the section to the PDF file, or to standard output for -.</source>
        <translation>Tulis lembar perhitungan penampang ke berkas PDF, atau ke keluaran standar untuk -.</translation>
    </message>
    <message>
        <source>Write the calculation sheet of the section to the PDF file.</source>
        <translation type="vanished">Tulis lembar perhitungan penampang ke berkas PDF.</translation>
    </message>
    <message>
        <source>Any of the first three forms takes --code CODE for the design check, one
section and --sheet also --mu MU and the bars&apos; --cover, --stirrup and
--aggregate MM; --sheet takes the title block&apos;s --project, --beam,
--designer, --checker and --revision.</source>
        <translation type="vanished">Ketiga bentuk pertama menerima --code CODE untuk pemeriksaan desain, satu
penampang dan --sheet juga menerima --mu MU serta --cover, --stirrup dan
--aggregate MM untuk tulangan; --sheet menerima isian kop lembar --project,
--beam, --designer, --checker dan --revision.</translation>
    </message>
    <message>
        <source>Design check: --code sni2847-2019 (SNI 2847:2019, which follows ACI 318M-14),
aci318-19 (ACI 318-19) or sni2847-2002 (SNI 03-2847-2002); --mu, --cover,
--stirrup or --aggregate alone checks to sni2847-2019. Mu is the design
moment in kN-m, one number of 0 or more. The check calculates to the code:
its beta1 (0.85 up to 28 MPa, 0.65 from 55 MPa; SNI 03-2847-2002: the
program&apos;s), and A&apos;s inside the stress block displaces concrete, Cs = A&apos;s
(f&apos;s - 0.85 fc). The net tensile strain et = 0.003(d - c)/c gives phi: 0.90
when tension-controlled (et &gt;= 0.005; ACI 318-19: et &gt;= ety + 0.003), 0.65
when compression-controlled (et &lt;= ety = fy/200000), between them in a line;
the beam limit is et &gt;= 0.004. SNI 03-2847-2002: phi = 0.80, the limit
As &lt;= As,max = (0.75 Cc,b + Cs,b)/fy. Mcr = fr Ig/yt with fr = 0.62 sqrt(fc)
(SNI 03-2847-2002: 0.7 sqrt(fc)). The section is OK when phiMn &gt;= Mu and the
limit holds; As,req is the least whole mm2 of As for which it is, and its
bars the fewest of one size, D13 to D32 and two at least, that fit in one
layer: the section inset by the cover (--cover, 40 mm), the stirrup
(--stirrup, 10 mm) and half the bar, the clear spacing max(25 mm, db,
4/3 of --aggregate, 20 mm). The text adds one &quot;&lt;key&gt; = &lt;value&gt; &lt;unit&gt;&quot; line
per design value after the two result lines (Mcr_1_2 is 1.2 Mcr, the least
phiMn for the minimum steel); --json adds the object &quot;design&quot; (code, beta1,
Mn, c, eps_t, eps_ty, phi, phiMn, class, limit, limit_ok, As_max, fr, Ig, yt,
Mcr, Mu, ratio, ok, As_required, As_required_note, and bars: {count,
diameter, area}; null where the check has no value); --batch reads Mu from a
header column &quot;Mu&quot; after fc (an empty field is none) and appends the columns
&quot;code,phi,phiMn,eps_t,class,limit_ok,Mu,ratio,ok,As_required&quot; (true/false,
empty where there is no value); --sheet puts the check on the sheet, as one
calculation to the code.</source>
        <translation type="vanished">Pemeriksaan desain: --code sni2847-2019 (SNI 2847:2019, yang mengikuti ACI
318M-14), aci318-19 (ACI 318-19) atau sni2847-2002 (SNI 03-2847-2002); --mu,
--cover, --stirrup atau --aggregate saja memeriksa menurut sni2847-2019. Mu
adalah momen terfaktor dalam kN-m, satu angka 0 atau lebih. Pemeriksaan
menghitung menurut peraturan: beta1-nya (0.85 hingga 28 MPa, 0.65 mulai 55 MPa;
SNI 03-2847-2002: beta1 dari program), dan A&apos;s di dalam blok tegangan tekan
menggantikan beton, Cs = A&apos;s (f&apos;s - 0.85 fc). Regangan tarik neto
et = 0.003(d - c)/c menentukan phi: 0.90 bila terkendali tarik (et &gt;= 0.005;
ACI 318-19: et &gt;= ety + 0.003), 0.65 bila terkendali tekan (et &lt;= ety =
fy/200000), di antaranya secara linear; batas tulangan maksimum balok adalah
et &gt;= 0.004. SNI 03-2847-2002: phi = 0.80, batasnya As &lt;= As,max =
(0.75 Cc,b + Cs,b)/fy. Mcr = fr Ig/yt dengan fr = 0.62 sqrt(fc)
(SNI 03-2847-2002: 0.7 sqrt(fc)). Penampang OK bila phiMn &gt;= Mu dan batasnya
terpenuhi; As,req adalah luas tulangan tarik terkecil (dalam mm2 penuh) yang
memenuhinya, dan tulangannya adalah jumlah batang paling sedikit dari satu
diameter, D13 hingga D32 dan minimal dua, yang muat dalam satu lapis:
penampang digeser ke dalam sejauh selimut (--cover, 40 mm), sengkang
(--stirrup, 10 mm) dan setengah diameter batang, dengan jarak bersih
maks(25 mm, db, 4/3 dari --aggregate, 20 mm). Keluaran teks menambahkan satu
baris &quot;&lt;key&gt; = &lt;value&gt; &lt;unit&gt;&quot; untuk tiap nilai desain setelah dua baris
hasil (Mcr_1_2 adalah 1.2 Mcr, batas bawah phiMn untuk syarat tulangan minimum);
--json menambahkan objek &quot;design&quot; (code, beta1, Mn, c, eps_t, eps_ty, phi,
phiMn, class, limit, limit_ok, As_max, fr, Ig, yt, Mcr, Mu, ratio, ok,
As_required, As_required_note, dan bars: {count, diameter, area}; null bila
pemeriksaan tidak memiliki nilainya); --batch membaca Mu dari kolom berjudul
&quot;Mu&quot; setelah fc (kolom kosong berarti tidak ada) dan menambahkan kolom
&quot;code,phi,phiMn,eps_t,class,limit_ok,Mu,ratio,ok,As_required&quot; (true/false,
kosong bila tidak ada nilai); --sheet mencantumkan pemeriksaan pada lembar,
sebagai satu perhitungan menurut peraturan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Also check the design to the code: %1.</source>
        <translation>Periksa juga desain menurut peraturan: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The design moment Mu in kN-m for the design check (to %1 without --code).</source>
        <translation>Momen terfaktor Mu dalam kN-m untuk pemeriksaan kekuatan lentur (menurut %1 tanpa --code).</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>The project, on the sheet.</source>
        <translation>Proyek, pada lembar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The beam mark, on the sheet.</source>
        <translation>Kode balok, pada lembar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who designed it, on the sheet.</source>
        <translation>Perencana, pada lembar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who checked it, on the sheet.</source>
        <translation>Pemeriksa, pada lembar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The revision, on the sheet.</source>
        <translation>Revisi, pada lembar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who approved it, on the sheet.</source>
        <translation>Siapa yang menyetujuinya, pada lembar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The date on the sheet (the day it is made without it).</source>
        <translation>Tanggal pada lembar (tanpa opsi ini, hari lembar dibuat).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document number, on the sheet.</source>
        <translation>Nomor dokumen, pada lembar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The firm, on the sheet.</source>
        <translation>Nama perusahaan, pada lembar.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The clear cover cc to the stirrup in mm for the bar sets (%1 without it).</source>
        <translation>Selimut bersih cc sampai sengkang, dalam mm, untuk susunan tulangan (%1 bila tidak diberikan).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The stirrup diameter ds in mm for the bar sets (%1 without it).</source>
        <translation>Diameter sengkang ds, dalam mm, untuk susunan tulangan (%1 bila tidak diberikan).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The largest aggregate size dagg in mm for the bar sets (%1 without it).</source>
        <translation>Ukuran maksimum agregat dagg, dalam mm, untuk susunan tulangan (%1 bila tidak diberikan).</translation>
    </message>
    <message>
        <location filename="../cli/commandline.cpp" line="+29"/>
        <source>--%1 goes only with --sheet</source>
        <translation>--%1 hanya dapat dipakai bersama --sheet</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>--batch and --%1 do not go together</source>
        <translation>--batch dan --%1 tidak dapat dipakai bersama</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--batch takes no values: they come from its file</source>
        <translation>--batch tidak menerima nilai: nilai-nilai berasal dari berkasnya</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--sheet and --%1 do not go together</source>
        <translation>--sheet dan --%1 tidak dapat dipakai bersama</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1: longer than %2 characters</source>
        <translation>--%1: lebih panjang dari %2 karakter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--%1: more than one line</source>
        <translation>--%1: lebih dari satu baris</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>--code: %1 is not %2</source>
        <translation>--code: %1 bukan %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>cannot read the input: standard input is closed</source>
        <translation>tidak dapat membaca masukan: masukan standar tertutup</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot open %1: %2</source>
        <translation>tidak dapat membuka %1: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>--tipe: %1 is not %2 or %3</source>
        <translation>--tipe: %1 bukan %2 atau %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 values given, %2 expected: %3</source>
        <translation>%1 nilai diberikan, %2 diharapkan: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: missing value; give the eight values %2</source>
        <translation>%1: nilai belum diberikan; berikan kedelapan nilai %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>--sheet needs a QGuiApplication</source>
        <translation>--sheet memerlukan QGuiApplication</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--sheet -: standard output is a terminal; send the PDF to a file or a pipe</source>
        <translation>--sheet -: keluaran standar adalah terminal; kirim PDF ke berkas atau pipa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot write the sheet: %1</source>
        <translation>tidak dapat menulis lembar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write %1: %2</source>
        <translation>tidak dapat menulis %1: %2</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>The language of the texts: id (Bahasa Indonesia) or en (English). Without it, the language last chosen in the window, else the system&apos;s.</source>
        <translation type="vanished">Bahasa teks: id (Bahasa Indonesia) atau en (English). Bila tidak diberikan, dipakai bahasa yang terakhir dipilih di jendela, atau bahasa sistem.</translation>
    </message>
    <message>
        <location filename="../data/language.cpp" line="+188"/>
        <source>The language of the texts: id (Bahasa Indonesia) or en (English); any other value is refused. Without it, the language last chosen in the window, else the system&apos;s.</source>
        <translation>Bahasa teks: id (Bahasa Indonesia) atau en (English); nilai lain ditolak. Bila tidak diberikan, dipakai bahasa yang terakhir dipilih di jendela, atau bahasa sistem.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>--lang: &quot;%1&quot; is neither id nor en</source>
        <translation>--lang: &quot;%1&quot; bukan id maupun en</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../app/start.cpp" line="+31"/>
        <source>Nominal moment of a doubly reinforced triangular concrete beam. The values are kept in default.txt in the working directory.</source>
        <translation>Momen nominal balok beton penampang segitiga bertulangan rangkap. Nilai-nilai disimpan di default.txt dalam direktori kerja.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Keep default.txt in your home folder: work there, not in the folder started from.</source>
        <translation>Simpan default.txt di folder rumah (home) Anda: bekerja di sana, bukan di folder tempat program dijalankan.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Start the program without it: &quot;tarvo --help&quot; lists its options.</source>
        <translation>Jalankan program tanpa itu: &quot;tarvo --help&quot; menampilkan opsinya.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opsi tidak dikenal &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumen tak terduga &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot work in the home folder %1</source>
        <translation>tidak dapat bekerja di folder rumah (home) %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program keeps default.txt there. Check that the folder can be made and written: on Windows, Controlled folder access or a folder kept offline may keep programs out of Documents. Or start the program from a folder of your own.</source>
        <translation>Program menyimpan default.txt di sana. Periksa bahwa folder itu dapat dibuat dan ditulisi: di Windows, Controlled folder access atau folder yang disimpan luring dapat menghalangi program menulis di Documents. Atau jalankan program dari folder Anda sendiri.</translation>
    </message>
    <message>
        <location filename="../ui/startfault.cpp" line="+26"/>
        <source>%1 cannot start</source>
        <translation>%1 tidak dapat dimulai</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ui/sheetcommands.cpp" line="+44"/>
        <location line="+24"/>
        <source>Save calculation sheet</source>
        <translation>Simpan lembar perhitungan</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumen PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The calculation sheet was not saved.</source>
        <translation>Lembar perhitungan tidak disimpan.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write %1:
%2</source>
        <translation>Tidak dapat menulis %1:
%2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Saved %1 in %2.</source>
        <translation>%1 disimpan di %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Calculation sheet</source>
        <translation>Lembar perhitungan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The calculation sheet was saved as %1 in %2.</source>
        <translation>Lembar perhitungan disimpan sebagai %1 di %2.</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <location filename="../data/safesave.cpp" line="+224"/>
        <source>%1 is not a regular file</source>
        <translation>%1 bukan berkas biasa</translation>
    </message>
</context>
<context>
    <name>SearchTableModel</name>
    <message>
        <location filename="../ui/working/searchtablemodel.cpp" line="+105"/>
        <source>Pass</source>
        <translation>Iterasi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>low (mm)</source>
        <translation>batas bawah (mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>high (mm)</source>
        <translation>batas atas (mm)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>c (mm)</source>
        <translation>c (mm)</translation>
    </message>
</context>
<context>
    <name>SectionDrawing</name>
    <message>
        <location filename="../draw/sectionlayout.cpp" line="+166"/>
        <source>Section, %1: %2</source>
        <extracomment>%1 the orientation&apos;s stored caption (&quot;Tipe 1&quot;), %2 which fibre it compresses</extracomment>
        <translation>Penampang, %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strain</source>
        <translation>Regangan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forces</source>
        <translation>Gaya</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No search, no strains or forces.</source>
        <translation>Tanpa pencarian, tanpa regangan maupun gaya.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No section to draw: b and h do not give a triangle.</source>
        <translation>Tidak ada penampang untuk digambar: b dan h tidak membentuk segitiga.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>: drawn at the last trial depth of the search.</source>
        <translation>: digambar pada kedalaman coba terakhir dari pencarian.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>What lies beyond the drawing is drawn at its edge, marked by a red arrowhead.</source>
        <translation>Yang berada di luar gambar digambar di tepinya, ditandai dengan ujung panah merah.</translation>
    </message>
    <message>
        <location filename="../draw/sectionparts.cpp" line="+143"/>
        <source>N.A.</source>
        <translation>G.N.</translation>
    </message>
</context>
<context>
    <name>SectionView</name>
    <message>
        <location filename="../ui/working/sectionview.cpp" line="+45"/>
        <source>No calculation to draw yet.</source>
        <translation>Belum ada perhitungan untuk digambar.</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>%1: calculation sheet</source>
        <translation type="vanished">%1: lembar perhitungan</translation>
    </message>
    <message>
        <source>Strain compatibility: the concrete strain is 0.003 at the compression fibre and varies linearly with depth; every depth is measured down from the compression fibre.</source>
        <translation type="vanished">Kompatibilitas regangan: regangan beton 0.003 pada serat tekan terluar dan berubah linear terhadap kedalaman; setiap kedalaman diukur ke bawah dari serat tekan.</translation>
    </message>
    <message>
        <source>Concrete: the equivalent stress block of 0.85 fc over the depth a = β1 c, with β1 = 0.85 up to fc = 30 MPa, falling by 0.05 per 7 MPa to 0.65 above 58 MPa.</source>
        <translation type="vanished">Beton: blok tegangan tekan ekuivalen sebesar 0.85 fc sedalam a = β1 c, dengan β1 = 0.85 hingga fc = 30 MPa, berkurang 0.05 per 7 MPa hingga 0.65 di atas 58 MPa.</translation>
    </message>
    <message>
        <source>Steel: elastic-perfectly-plastic, fs = Es εs below the yield strain fy / Es and fy from it on, Es = %1 MPa.</source>
        <translation type="vanished">Baja tulangan: elastis-plastis sempurna, fs = Es·εs bila εs &lt; εy = fy/Es, dan fs = fy bila εs ≥ εy, Es = %1 MPa.</translation>
    </message>
    <message>
        <source>Balance: the neutral-axis depth c between 0 and d found by bisection until the net force ΣT − ΣC is below %1 N.</source>
        <translation type="vanished">Keseimbangan gaya: kedalaman garis netral c antara 0 dan d dicari dengan metode bagi dua hingga selisih gaya ΣT − ΣC kurang dari %1 N.</translation>
    </message>
    <message>
        <source>Failure mode: a_bal = d · 600 β1 / (600 + fy); under-reinforced when a ≤ a_bal, otherwise over-reinforced.</source>
        <translation type="vanished">Ragam keruntuhan: a_bal = d · 600 β1 / (600 + fy); bertulangan kurang (under-reinforced) bila a ≤ a_bal, selain itu bertulangan lebih (over-reinforced).</translation>
    </message>
    <message>
        <source>Triangle beam with double rebar</source>
        <translation type="vanished">Balok segitiga tulangan rangkap</translation>
    </message>
    <message>
        <source>Strain compatibility: the concrete strain is %1 at the compression fibre and varies linearly with depth; every depth is measured down from the compression fibre.</source>
        <translation type="vanished">Kompatibilitas regangan: regangan beton %1 pada serat tekan terluar dan berubah linear terhadap kedalaman; setiap kedalaman diukur ke bawah dari serat tekan.</translation>
    </message>
    <message>
        <source>Concrete: the equivalent stress block of %1 fc over the depth a = β1 c, with β1 = %2 up to fc = %3 MPa, falling by %4 per %5 MPa to %6 above %7 MPa.</source>
        <translation type="vanished">Beton: blok tegangan tekan ekuivalen sebesar %1 fc sedalam a = β1 c, dengan β1 = %2 hingga fc = %3 MPa, berkurang %4 per %5 MPa hingga %6 di atas %7 MPa.</translation>
    </message>
    <message>
        <source>Failure mode: a_bal = d · %1 β1 / (%1 + fy); under-reinforced when a ≤ a_bal, otherwise over-reinforced.</source>
        <translation type="vanished">Ragam keruntuhan: a_bal = d · %1 β1 / (%1 + fy); bertulangan kurang (under-reinforced) bila a ≤ a_bal, selain itu bertulangan lebih (over-reinforced).</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <translation type="vanished">%1 (%2).</translation>
    </message>
    <message>
        <source>β1 = %1 up to fc = %2 MPa, less %3 per %4 MPa, %5 above %6 MPa</source>
        <translation type="vanished">β1 = %1 hingga fc = %2 MPa, berkurang %3 per %4 MPa, %5 di atas %6 MPa</translation>
    </message>
    <message>
        <source>β1 = %1 up to fc = %2 MPa, less %3 per %4 MPa, %5 from %6 MPa</source>
        <translation type="vanished">β1 = %1 hingga fc = %2 MPa, berkurang %3 per %4 MPa, %5 mulai %6 MPa</translation>
    </message>
    <message>
        <source>Strain: εcu = %1 at the compression fibre, linear with depth</source>
        <translation type="vanished">Regangan: εcu = %1 pada serat tekan terluar, berubah linear terhadap kedalaman</translation>
    </message>
    <message>
        <source>Concrete: a stress block of %1 fc over a = β1 c</source>
        <translation type="vanished">Beton: blok tegangan tekan %1 fc sedalam a = β1 c</translation>
    </message>
    <message>
        <source>Steel: fs = Es εs up to fy, Es = %1 MPa</source>
        <translation type="vanished">Baja tulangan: fs = Es εs hingga fy, Es = %1 MPa</translation>
    </message>
    <message>
        <source>Balance: c between 0 and d by bisection until |ΣT − ΣC| &lt; %1 N; under-reinforced when a ≤ a_bal = d · %2 β1 / (%2 + fy).</source>
        <translation type="vanished">Keseimbangan gaya: c antara 0 dan d dicari dengan metode bagi dua hingga |ΣT − ΣC| &lt; %1 N; bertulangan kurang (under-reinforced) bila a ≤ a_bal = d · %2 β1 / (%2 + fy).</translation>
    </message>
    <message>
        <location filename="../sheet/blocks.cpp" line="+23"/>
        <source>%1 (continued)</source>
        <translation>%1 (lanjutan)</translation>
    </message>
    <message>
        <location filename="../sheet/titleblock.cpp" line="+61"/>
        <source>signature / initials</source>
        <translation>tanda tangan / paraf</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2, %3. %4: %5.</source>
        <translation>%1 %2, %3. %4: %5.</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation type="vanished">Proyek:</translation>
    </message>
    <message>
        <source>Firm:</source>
        <translation type="vanished">Perusahaan:</translation>
    </message>
    <message>
        <source>Beam mark:</source>
        <translation type="vanished">Kode balok:</translation>
    </message>
    <message>
        <source>Document no.:</source>
        <translation type="vanished">No. dokumen:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="vanished">Tanggal:</translation>
    </message>
    <message>
        <source>Designed by:</source>
        <translation type="vanished">Dihitung oleh:</translation>
    </message>
    <message>
        <source>Checked by:</source>
        <translation type="vanished">Diperiksa oleh:</translation>
    </message>
    <message>
        <source>Approved by:</source>
        <translation type="vanished">Disetujui oleh:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Sheet %1 of %2</source>
        <translation>Lembar %1 dari %2</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>d MMMM yyyy, HH:mm</source>
        <comment>the time a sheet is made, as QDateTime writes it</comment>
        <translation>d MMMM yyyy, HH.mm</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>d MMMM yyyy</source>
        <comment>the date of a sheet, as QDate writes it</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Revision:</source>
        <translation type="vanished">Revisi:</translation>
    </message>
    <message>
        <location filename="../sheet/inputsblock.cpp" line="+20"/>
        <source>Inputs</source>
        <translation>Data masukan</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Method to %1</source>
        <translation>Metode menurut %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Method</source>
        <translation>Metode</translation>
    </message>
    <message>
        <location filename="../sheet/drawingblock.cpp" line="+136"/>
        <source>Section at equilibrium, %1</source>
        <translation>Penampang pada keseimbangan, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Section at equilibrium, %1 (scale %2)</source>
        <translation>Penampang pada keseimbangan, %1 (skala %2)</translation>
    </message>
    <message>
        <source>Working values of the last pass</source>
        <translation type="vanished">Nilai antara pada iterasi terakhir</translation>
    </message>
    <message>
        <location filename="../sheet/proseblocks.cpp" line="+63"/>
        <source>Warnings</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>under-reinforced section</source>
        <translation type="vanished">Penampang bertulangan lemah</translation>
    </message>
    <message>
        <source>over-reinforced section</source>
        <translation type="vanished">Penampang bertulangan kuat</translation>
    </message>
    <message>
        <source>The window computes with β1 = %1 (%2) and A&apos;s displacing no concrete: %3.</source>
        <translation type="vanished">Jendela program menghitung dengan β1 = %1 (%2) dan A&apos;s tanpa menggantikan beton: %3.</translation>
    </message>
    <message>
        <source>The window computes with β1 = %1 (%2) and A&apos;s displacing no concrete: Mn = %3 kN-m, c = %4 mm, %5.</source>
        <translation type="vanished">Jendela program menghitung dengan β1 = %1 (%2) dan A&apos;s tanpa menggantikan beton: Mn = %3 kN-m, c = %4 mm, %5.</translation>
    </message>
    <message>
        <location filename="../sheet/resultblock.cpp" line="+21"/>
        <location line="+5"/>
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message>
        <location filename="../sheet/designblocks.cpp" line="+41"/>
        <source>Design check: %1</source>
        <translation>Pemeriksaan kekuatan lentur: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Mu given</source>
        <translation>Mu tidak diberikan</translation>
    </message>
    <message>
        <source>φ = %1 for flexure</source>
        <translation type="vanished">φ = %1 untuk lentur</translation>
    </message>
    <message>
        <source>Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s.</source>
        <translation type="vanished">Tulangan tarik minimum (%1; %2): φMn ≥ 1.2·Mcr, atau dengan Mu As ≥ 4/3·As,s.</translation>
    </message>
    <message>
        <source>Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s; here it holds.</source>
        <translation type="vanished">Tulangan tarik minimum (%1; %2): φMn ≥ 1.2·Mcr, atau dengan Mu As ≥ 4/3·As,s; di sini terpenuhi.</translation>
    </message>
    <message>
        <source>Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s; here it does not hold.</source>
        <translation type="vanished">Tulangan tarik minimum (%1; %2): φMn ≥ 1.2·Mcr, atau dengan Mu As ≥ 4/3·As,s; di sini tidak terpenuhi.</translation>
    </message>
    <message>
        <source>Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s; here %3 and %4: it holds.</source>
        <translation type="vanished">Tulangan tarik minimum (%1; %2): φMn ≥ 1.2·Mcr, atau dengan Mu As ≥ 4/3·As,s; di sini %3 dan %4: terpenuhi.</translation>
    </message>
    <message>
        <source>Minimum tension steel (%1; %2): φMn ≥ 1.2·Mcr, or with Mu As ≥ 4/3·As,s; here %3 and %4: it does not hold.</source>
        <translation type="vanished">Tulangan tarik minimum (%1; %2): φMn ≥ 1.2·Mcr, atau dengan Mu As ≥ 4/3·As,s; di sini %3 dan %4: tidak terpenuhi.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="vanished">%1, %2</translation>
    </message>
    <message>
        <source>Bars as given, one layer each: %1.</source>
        <translation type="vanished">Tulangan yang diberikan, masing-masing satu lapis: %1.</translation>
    </message>
    <message>
        <source>εty + %1</source>
        <translation type="vanished">εty + %1</translation>
    </message>
    <message>
        <source>φ = %1 where tension-controlled, εt ≥ %2; %3 where compression-controlled, εt ≤ εty; in a line between</source>
        <translation type="vanished">φ = %1 bila terkendali tarik, εt ≥ %2; %3 bila terkendali tekan, εt ≤ εty; linear di antaranya</translation>
    </message>
    <message>
        <source>Beam limit of %1 (%3): %2; it holds.</source>
        <translation type="vanished">Batas regangan tulangan balok nonprategang menurut %1 (%3): %2; terpenuhi.</translation>
    </message>
    <message>
        <source>Beam limit of %1 (%3): %2.</source>
        <translation type="vanished">Batas regangan tulangan balok nonprategang menurut %1 (%3): %2.</translation>
    </message>
    <message>
        <source>As,req = %1 mm2, the least for which strength, the beam limit and the minimum steel hold</source>
        <translation type="vanished">As,perlu = %1 mm2, luas tulangan tarik terkecil yang memenuhi φMn ≥ Mu, batas regangan dan tulangan minimum</translation>
    </message>
    <message>
        <source>; bars: %1 in one layer.</source>
        <translation type="vanished">; tulangan: %1 dalam satu lapis.</translation>
    </message>
    <message>
        <source>Beam limit of %1: %2; it holds.</source>
        <translation type="vanished">Batas tulangan maksimum balok menurut %1: %2; terpenuhi.</translation>
    </message>
    <message>
        <source>Beam limit of %1: %2.</source>
        <translation type="vanished">Batas tulangan maksimum balok menurut %1: %2.</translation>
    </message>
    <message>
        <source>As,req = %1 mm2, the least for which the section is OK</source>
        <translation type="vanished">As,req = %1 mm2, luas terkecil yang membuat penampang OK</translation>
    </message>
    <message>
        <source>; bars: %1, which fit in one layer.</source>
        <translation type="vanished">; tulangan: %1, muat dalam satu lapis.</translation>
    </message>
    <message>
        <source>; bars: %1, which do not fit in one layer.</source>
        <translation type="vanished">; tulangan: %1, tidak muat dalam satu lapis.</translation>
    </message>
    <message>
        <location filename="../sheet/blocks.cpp" line="+18"/>
        <source>Balanced steel area As,b: %1.</source>
        <translation>Luas tulangan kondisi seimbang %1.</translation>
    </message>
    <message>
        <source>%1, continued.</source>
        <translation type="vanished">%1, lanjutan.</translation>
    </message>
    <message>
        <source>Project: %1.</source>
        <translation type="vanished">Proyek: %1.</translation>
    </message>
    <message>
        <source>Beam mark: %1.</source>
        <translation type="vanished">Kode balok: %1.</translation>
    </message>
    <message>
        <location filename="../sheet/pagination.cpp" line="+27"/>
        <source>Continued on page %1.</source>
        <translation>Bersambung ke halaman %1.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="vanished">Halaman %1 dari %2</translation>
    </message>
    <message>
        <location filename="../sheet/words.h" line="+32"/>
        <source>Doubly reinforced triangular beam: flexural strength</source>
        <translation>Balok segitiga bertulangan rangkap: kuat lentur</translation>
    </message>
    <message>
        <location filename="../sheet/workingblock.cpp" line="+28"/>
        <source>in compression, yielded</source>
        <translation>tekan, sudah leleh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in compression, not yielded</source>
        <translation>tekan, belum leleh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in tension, yielded</source>
        <translation>tarik, sudah leleh</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>in tension, not yielded</source>
        <translation>tarik, belum leleh</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Search by bisection: n = %1 passes; at the last, ΔF = ΣT − ΣC = %2 N.</source>
        <translation>Pencarian dengan metode bagi dua: n = %1 iterasi; pada iterasi terakhir ΔF = ΣT − ΣC = %2 N.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intermediate values (last pass)</source>
        <translation>Nilai antara (iterasi terakhir)</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <location filename="../web/site/texts.js" line="+12"/>
        <source>Orientation</source>
        <translation>Orientasi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Momen Nominal (kN-m)</source>
        <translation>Momen Nominal (kN-m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language / Bahasa</source>
        <translation>Language / Bahasa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open default.txt…</source>
        <translation>Buka default.txt…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save default.txt</source>
        <translation>Simpan default.txt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print / save as PDF</source>
        <translation>Cetak / simpan sebagai PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy link</source>
        <translation>Salin tautan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The link to these values is copied.</source>
        <translation>Tautan ke nilai-nilai ini telah disalin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Code</source>
        <translation>Peraturan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None: the window&apos;s calculation alone</source>
        <translation>Tidak ada: hanya perhitungan jendela program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a code for the design check of this section.</source>
        <translation>Pilih peraturan untuk pemeriksaan kekuatan lentur penampang ini.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No result: correct the marked box.</source>
        <translation>Tidak ada hasil: perbaiki kotak yang ditandai.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a number.</source>
        <translation>Ketik sebuah angka.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not one number: type digits with one decimal mark, a period or a comma, and nothing else.</source>
        <translation>Bukan satu angka: ketik angka dengan satu tanda desimal, titik atau koma, tanpa yang lain.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not one number: a period and a comma together; write 1200.5 or 1200,5.</source>
        <translation>Bukan satu angka: titik dan koma bersamaan; tulis 1200.5 atau 1200,5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not one number: leave the unit out, it is given beside the box.</source>
        <translation>Bukan satu angka: jangan tulis satuannya, satuan sudah tertera di samping kotak.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a number of 0 or more.</source>
        <translation>Bukan angka 0 atau lebih.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default.txt was not read: %1</source>
        <translation>default.txt tidak terbaca: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default.txt: %1 of 8 values</source>
        <translation>default.txt: %1 dari 8 nilai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The values of %1 are in the boxes.</source>
        <translation>Nilai-nilai dari %1 sudah ada di kotak.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Works without a connection once opened.</source>
        <translation>Dapat dipakai tanpa koneksi setelah dibuka sekali.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The section drawn to scale with the stress block, the neutral axis, both bars and their depths</source>
        <translation>Penampang digambar berskala dengan blok tegangan, garis netral, kedua tulangan dan kedalamannya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculated in your browser; nothing is sent anywhere.</source>
        <translation>Dihitung di peramban Anda; tidak ada yang dikirim ke mana pun.</translation>
    </message>
</context>
<context>
    <name>WorkingWindow</name>
    <message>
        <source>Tipe 1 (apex compressed)</source>
        <translation type="vanished">Tipe 1 (puncak tertekan)</translation>
    </message>
    <message>
        <source>Tipe 2 (base compressed)</source>
        <translation type="vanished">Tipe 2 (alas tertekan)</translation>
    </message>
    <message>
        <source>1 pass</source>
        <translation type="vanished">1 iterasi</translation>
    </message>
    <message>
        <source>%1 passes</source>
        <translation type="vanished">%1 iterasi</translation>
    </message>
    <message>
        <location filename="../ui/working/workingwindow.cpp" line="+114"/>
        <source>Working – Triangle beam with double rebar</source>
        <translation>Langkah perhitungan – Balok segitiga tulangan rangkap</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Values</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Section</source>
        <translation>Penampang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Pencarian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Design</source>
        <translation>Desain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copies the table shown as tab-separated text for a spreadsheet (its selected rows, or all), or the drawing as a picture</source>
        <translation>Menyalin tabel yang tampil sebagai teks berpemisah tab untuk lembar kerja (baris yang dipilih, atau semuanya), atau gambar penampang sebagai citra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Mn = %1 kN·m, %2</source>
        <translation type="vanished">Mn = %1 kN·m, %2</translation>
    </message>
    <message>
        <source>|ΔF| of each pass</source>
        <translation type="vanished">|ΔF| tiap iterasi</translation>
    </message>
    <message>
        <source>|ΔF| (N)</source>
        <translation type="vanished">|ΔF| (N)</translation>
    </message>
    <message>
        <location filename="../ui/working/designpage.cpp" line="+260"/>
        <source>&amp;Bars (mm):</source>
        <translation>&amp;Tulangan (mm):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cover cc</source>
        <translation>selimut cc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stirrup ds</source>
        <translation>sengkang ds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aggregate dagg</source>
        <translation>agregat dagg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clear cover cc to the stirrup, mm; empty for %1 mm</source>
        <translation>Selimut bersih cc sampai sengkang, mm; kosong untuk %1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The diameter ds of the stirrup, mm; empty for %1 mm</source>
        <translation>Diameter sengkang ds, mm; kosong untuk %1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The largest size dagg of the aggregate, mm; empty for %1 mm</source>
        <translation>Ukuran maksimum agregat dagg, mm; kosong untuk %1 mm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Its default is used.</source>
        <translation>%1 Nilai bawaannya dipakai.</translation>
    </message>
    <message>
        <source>Area (mm2)</source>
        <translation type="vanished">Luas (mm2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Chord needed (mm)</source>
        <translation>Lebar perlu (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chord at d (mm)</source>
        <translation>Lebar tersedia pada d (mm)</translation>
    </message>
    <message>
        <location filename="../ui/working/workingwindow.cpp" line="+37"/>
        <source>No calculation yet: press RUN in the main window to calculate the values in its boxes.</source>
        <translation>Belum ada perhitungan: tekan RUN di jendela utama untuk menghitung nilai di kotak-kotaknya.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These values no longer match the boxes: press RUN to calculate them again.</source>
        <translation>Nilai-nilai ini tidak lagi sesuai dengan isi kotak: tekan RUN untuk menghitungnya kembali.</translation>
    </message>
    <message>
        <location filename="../ui/working/designpage.cpp" line="+197"/>
        <source>← proposed</source>
        <translation>← usulan</translation>
    </message>
    <message>
        <source>%1 takes β1 = %2 (%3) where the window takes %4: c = %5 mm in this check, %6 mm in the window&apos;s result.</source>
        <translation type="vanished">%1 memakai β1 = %2 (%3), sedangkan jendela program memakai %4: c = %5 mm pada pemeriksaan ini, %6 mm pada hasil jendela program.</translation>
    </message>
    <message>
        <source>The window&apos;s own result takes Cs = A&apos;s·f&apos;s throughout.</source>
        <translation type="vanished">Hasil jendela program sendiri selalu memakai Cs = A&apos;s·f&apos;s.</translation>
    </message>
    <message>
        <source>Here A&apos;s lies inside the stress block (d&apos; = %1 mm &lt; a = %2 mm).</source>
        <translation type="vanished">Di sini A&apos;s berada di dalam blok tegangan tekan (d&apos; = %1 mm &lt; a = %2 mm).</translation>
    </message>
    <message>
        <source>Here A&apos;s lies inside the stress block (d&apos; = %1 mm &lt; a = %2 mm): c = %3 mm in this check, %4 mm in the window&apos;s result.</source>
        <translation type="vanished">Di sini A&apos;s berada di dalam blok tegangan tekan (d&apos; = %1 mm &lt; a = %2 mm): c = %3 mm pada pemeriksaan ini, %4 mm pada hasil jendela program.</translation>
    </message>
    <message>
        <location line="-217"/>
        <source>The design moment Mu in kN·m, with a period or a comma as the decimal mark; empty for none</source>
        <translation>Momen terfaktor Mu dalam kN·m, dengan titik atau koma sebagai tanda desimal; kosongkan bila tidak ada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mu (kN·m):</source>
        <translation>&amp;Mu (kN·m):</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../ui/working/valuespage.cpp" line="+36"/>
        <source>Symbol</source>
        <translation>Simbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Area (mm²)</source>
        <translation>Luas (mm²)</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The beam limit, the minimum steel and the bars as given hold. Type Mu for the check against the design moment and the least tension steel.</source>
        <translation>Batas regangan tulangan balok nonprategang, syarat tulangan minimum dan tulangan yang diberikan terpenuhi. Isikan Mu untuk pemeriksaan terhadap momen terfaktor dan tulangan tarik perlu terkecil.</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../ui/working/workingwindow.cpp" line="-128"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n pass(es)</source>
        <translation type="vanished">
            <numerusform>%n iterasi</numerusform>
        </translation>
    </message>
    <message>
        <location line="-161"/>
        <location filename="../ui/working/valuespage.cpp" line="+0"/>
        <source>Meaning</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../ui/working/valuespage.cpp" line="+0"/>
        <source>Value</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../ui/working/valuespage.cpp" line="+0"/>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>|㥏| of each pass</source>
        <translation type="vanished">|ΔF| tiap iterasi</translation>
    </message>
    <message>
        <source>|㥏| (N)</source>
        <translation type="vanished">|ΔF| (N)</translation>
    </message>
    <message>
        <source>tolerance %1 N</source>
        <translation type="vanished">toleransi %1 N</translation>
    </message>
    <message>
        <source>pass</source>
        <translation type="vanished">iterasi</translation>
    </message>
    <message>
        <source>Mn = %1 kN-m, %2</source>
        <translation type="vanished">Mn = %1 kN-m, %2</translation>
    </message>
    <message>
        <location filename="../ui/working/valuespage.cpp" line="+18"/>
        <source>Calculated for %1.</source>
        <translation>Dihitung untuk %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Balanced steel area: %1.</source>
        <translation>Luas tulangan kondisi seimbang %1.</translation>
    </message>
    <message>
        <source>The search did not run: %1.</source>
        <translation type="vanished">Pencarian tidak dijalankan: %1.</translation>
    </message>
    <message>
        <source>%1 of bisection on c between 0 and d, until |㥏| &lt; %2 N; the last gives c = %3 mm.</source>
        <translation type="vanished">%1 metode bagi dua pada c antara 0 dan d, hingga |ΔF| &lt; %2 N; iterasi terakhir memberikan c = %3 mm.</translation>
    </message>
    <message>
        <source>%1 of bisection on c between 0 and d; the search stopped without a result at c = %2 mm: %3.</source>
        <translation type="vanished">%1 metode bagi dua pada c antara 0 dan d; pencarian berhenti tanpa hasil pada c = %2 mm: %3.</translation>
    </message>
    <message>
        <source>%1 with 㥏 of 0 or not a finite number not plotted: a log scale cannot show them.</source>
        <translation type="vanished">%1 dengan ΔF bernilai 0 atau bukan bilangan berhingga tidak digambarkan: skala logaritmik tidak dapat menampilkannya.</translation>
    </message>
    <message>
        <location filename="../ui/working/designpage.cpp" line="-19"/>
        <source>none</source>
        <translation>tidak ada</translation>
    </message>
    <message>
        <source>The design moment Mu in kN-m, with a period or a comma as the decimal mark; empty for none</source>
        <translation type="vanished">Momen terfaktor Mu dalam kN-m, dengan titik atau koma sebagai tanda desimal; kosongkan bila tidak ada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Code:</source>
        <translation>&amp;Peraturan:</translation>
    </message>
    <message>
        <source>&amp;Mu (kN-m):</source>
        <translation type="vanished">&amp;Mu (kN-m):</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bars for As,req</source>
        <translation>Tulangan untuk As,perlu</translation>
    </message>
    <message>
        <source>Layer width (mm)</source>
        <translation type="vanished">Lebar perlu (mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One layer</source>
        <translation>Satu lapis</translation>
    </message>
    <message>
        <source>As (mm2)</source>
        <translation type="vanished">As (mm2)</translation>
    </message>
    <message>
        <source>moment (kN-m)</source>
        <translation type="vanished">momen (kN-m)</translation>
    </message>
    <message>
        <source>%1 of bisection on c between 0 and d, until |ΔF| &lt; %2 N; the last gives c = %3 mm.</source>
        <translation type="vanished">%1 metode bagi dua pada c antara 0 dan d, hingga |ΔF| &lt; %2 N; iterasi terakhir memberikan c = %3 mm.</translation>
    </message>
    <message>
        <location filename="../ui/working/searchpage.cpp" line="+77"/>
        <source>%1 with ΔF of 0 or not a finite number not plotted: a log scale cannot show them.</source>
        <translation>%1 dengan ΔF bernilai 0 atau bukan bilangan berhingga tidak digambarkan: skala logaritmik tidak dapat menampilkannya.</translation>
    </message>
    <message>
        <location filename="../ui/working/designpage.cpp" line="+59"/>
        <source>%1 No Mu is used.</source>
        <translation>%1 Mu tidak dipakai.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No design check was asked for with this calculation.</source>
        <translation>Perhitungan ini tidak disertai permintaan pemeriksaan kekuatan lentur.</translation>
    </message>
    <message>
        <source>The beam limit holds. Type Mu for the check against the design moment and the least tension steel.</source>
        <translation type="vanished">Batas tulangan maksimum balok terpenuhi. Isikan Mu untuk pemeriksaan terhadap momen terfaktor dan tulangan tarik perlu terkecil.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>As,req: %1</source>
        <translation>As,perlu: %1</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>fits</source>
        <translation>muat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>does not fit</source>
        <translation>tidak muat</translation>
    </message>
    <message>
        <source>← best</source>
        <translation type="vanished">← terbaik</translation>
    </message>
    <message>
        <source>The section is %1 mm wide at the depth d of As.</source>
        <translation type="vanished">Lebar penampang pada letak tulangan tarik As (kedalaman d): %1 mm.</translation>
    </message>
    <message>
        <source>φMn and Mn against As, %1</source>
        <translation type="vanished">φMn dan Mn terhadap As, %1</translation>
    </message>
    <message>
        <source>tension-controlled</source>
        <translation type="vanished">terkendali tarik</translation>
    </message>
    <message>
        <source>transition</source>
        <translation type="vanished">daerah transisi</translation>
    </message>
    <message>
        <source>compression-controlled</source>
        <translation type="vanished">terkendali tekan</translation>
    </message>
    <message>
        <source>Mn</source>
        <translation type="vanished">Mn</translation>
    </message>
    <message>
        <source>φMn</source>
        <translation type="vanished">φMn</translation>
    </message>
    <message>
        <source>beam limit, As = %1 mm2</source>
        <translation type="vanished">batas tulangan maksimum balok, As = %1 mm2</translation>
    </message>
    <message>
        <source>As = %1 mm2</source>
        <translation type="vanished">As = %1 mm2</translation>
    </message>
    <message>
        <source>As,req = %1 mm2</source>
        <translation type="vanished">As,req = %1 mm2</translation>
    </message>
    <message>
        <source>Mu = %1 kN-m</source>
        <translation type="vanished">Mu = %1 kN-m</translation>
    </message>
</context>
<context>
    <name>formTarvo</name>
    <message>
        <location filename="../ui/formtarvo.cpp" line="+48"/>
        <source>Double-click, or press %1, for the working of this calculation.</source>
        <translation>Klik dua kali, atau tekan %1, untuk melihat langkah perhitungan ini.</translation>
    </message>
    <message>
        <location filename="../ui/statustexts.h" line="+25"/>
        <source>Under-reinforced Section</source>
        <translation>Penampang bertulangan lemah</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Over-reinforded Section</source>
        <translation>Penampang bertulangan kuat</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot read default.txt</source>
        <translation>Tidak dapat membaca default.txt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>default.txt is empty</source>
        <translation>default.txt kosong</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>default.txt: %1 of %2 values</source>
        <translation>default.txt: %1 dari %2 nilai</translation>
    </message>
    <message>
        <location filename="../ui/formtarvo.cpp" line="+152"/>
        <source>its text, not read whole, cannot be kept in default.txt.bak: %1</source>
        <translation>teksnya, yang tidak terbaca utuh, tidak dapat disimpan di default.txt.bak: %1</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>Triangle beam with double rebar (numerical programming)</source>
        <translation>Balok segitiga bertulangan rangkap (pemrograman numerik)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About %1…</source>
        <translation>Tentang %1…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show working…</source>
        <translation>Tampilkan langkah perhitungan…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warnings</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save calculation sheet…</source>
        <translation>Simpan lembar perhitungan…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print…</source>
        <translation>Cetak…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sheet details…</source>
        <translation>Data lembar perhitungan…</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 reads %2 of “%3”: %4</source>
        <translation>%1 terbaca %2 dari “%3”: %4</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>default.txt was not read whole: its text is kept in default.txt.bak</source>
        <translation>default.txt tidak terbaca utuh: teksnya disimpan di default.txt.bak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>default.txt was not read whole, and another program wrote it before its text could be kept: default.txt.bak is left as it was</source>
        <translation>default.txt tidak terbaca utuh, dan program lain telah menulisnya sebelum teksnya sempat disimpan: default.txt.bak dibiarkan seperti semula</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The settings are not read: %1. The defaults apply.</source>
        <translation>Pengaturan tidak dibaca: %1. Nilai bawaan yang berlaku.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The language choice cannot be saved: %1</source>
        <translation>Pilihan bahasa tidak dapat disimpan: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The design code choice cannot be saved: %1</source>
        <translation>Pilihan peraturan desain tidak dapat disimpan: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bar detailing cannot be saved: %1</source>
        <translation>Detail penulangan tidak dapat disimpan: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click for the working.</source>
        <translation>Klik untuk melihat langkah perhitungan.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The boxes have changed since this result: press RUN</source>
        <translation>Isi kotak berubah sejak hasil ini: tekan RUN</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the decimal point is a period</source>
        <translation>tanda desimal adalah titik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a number has one decimal point</source>
        <translation>satu angka hanya memiliki satu tanda desimal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a box reads one number</source>
        <translation>satu kotak berisi satu angka</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>The values were not saved.</source>
        <translation>Nilai-nilai tidak disimpan.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write %1:
%2</source>
        <translation>Tidak dapat menulis %1:
%2</translation>
    </message>
    <message>
        <location filename="../ui/storedlayout.cpp" line="+74"/>
        <source>Section</source>
        <translation>Penampang</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Material</source>
        <translation>Bahan</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Momen Nominal (kN-m)</source>
        <translation>Momen Nominal (kN-m)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>RUN</source>
        <translation>HITUNG</translation>
    </message>
</context>
<context>
    <name>tarvo::SheetDetailsDialog</name>
    <message>
        <location filename="../ui/sheetdetailsdialog.cpp" line="+141"/>
        <source>Sheet details</source>
        <translation>Data lembar perhitungan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The title block of every calculation sheet saved or printed from now on. A field left empty stays blank on the sheet.</source>
        <translation>Kop setiap lembar perhitungan yang disimpan atau dicetak mulai sekarang. Isian yang dibiarkan kosong tetap kosong pada lembar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Project:</source>
        <translation>&amp;Proyek:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Beam mark:</source>
        <translation>&amp;Kode balok:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Designed by:</source>
        <translation>Di&amp;hitung oleh:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Checked by:</source>
        <translation>D&amp;iperiksa oleh:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Revision:</source>
        <translation>&amp;Revisi:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Approved by:</source>
        <translation>Di&amp;setujui oleh:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Da&amp;te:</source>
        <translation>&amp;Tanggal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;ocument no.:</source>
        <translation>No. d&amp;okumen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Firm:</source>
        <translation>P&amp;erusahaan:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the day the sheet is made</source>
        <translation>hari lembar dibuat</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The sheet details cannot be saved: %1</source>
        <translation>Data lembar perhitungan tidak dapat disimpan: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>They are on every sheet until the program is closed.</source>
        <translation>Data itu tetap dipakai di setiap lembar sampai program ditutup.</translation>
    </message>
</context>
</TS>
