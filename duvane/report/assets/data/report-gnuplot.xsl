<?xml version="1.0" encoding="UTF-8"?>
<!-- Chart script of a merged report (data/report-gnuplot.gp): per chart one series per case and
     quantity, read from the data files in each case's own report folder. -->
<xsl:stylesheet version="1.0"
                xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:str="http://exslt.org/strings"
                extension-element-prefixes="str">
  <xsl:output method="text" encoding="UTF-8"/>

  <xsl:variable name="nl" select="'&#10;'"/>
  <xsl:variable name="apos">'</xsl:variable>
  <xsl:variable name="S" select="count(/nyra/case[1]/speedline)"/>
  <xsl:variable name="withEfficiency" select="count(/nyra/case[csvcol/efficiency])"/>

  <!-- The flow quantity follows case 1, when every case has its column. -->
  <xsl:variable name="flow">
    <xsl:choose>
      <xsl:when test="/nyra/case[1]/reportQuantity = 'velocity' and count(/nyra/case/csvcol/efficiency[magUIn]) = $withEfficiency">velocity</xsl:when>
      <xsl:when test="string(/nyra/case[1]/withTemperature) = '0' and count(/nyra/case/csvcol/efficiency[volFlowIn]) = $withEfficiency">volume</xsl:when>
      <xsl:otherwise>mass</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <xsl:variable name="Qx">
    <xsl:choose>
      <xsl:when test="$flow = 'velocity'">magUIn</xsl:when>
      <xsl:when test="$flow = 'volume'">volFlowIn</xsl:when>
      <xsl:otherwise>massFlowIn</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <xsl:variable name="QxInterface">
    <xsl:choose>
      <xsl:when test="$flow = 'velocity'">UMag</xsl:when>
      <xsl:otherwise>flowRate</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <xsl:variable name="Q">
    <xsl:choose>
      <xsl:when test="$flow = 'velocity'">Velocity Magnitude</xsl:when>
      <xsl:otherwise>Flow Rate</xsl:otherwise>
    </xsl:choose>
  </xsl:variable>
  <xsl:variable name="Qaxis">
    <xsl:value-of select="$Q"/>
    <xsl:text> [ </xsl:text>
    <xsl:choose>
      <xsl:when test="$flow = 'velocity'">m/s</xsl:when>
      <xsl:when test="$flow = 'volume'">m^3/s</xsl:when>
      <xsl:otherwise>kg/s</xsl:otherwise>
    </xsl:choose>
    <xsl:text> ]</xsl:text>
  </xsl:variable>

  <!-- Text inside a single-quoted gnuplot string: quotes doubled; with format, also "%". -->
  <xsl:template name="quoted">
    <xsl:param name="text"/>
    <xsl:param name="format" select="false()"/>
    <xsl:variable name="once" select="str:replace($text, $apos, concat($apos, $apos))"/>
    <xsl:text>'</xsl:text>
    <xsl:choose>
      <xsl:when test="$format"><xsl:value-of select="str:replace($once, '%', '%%')"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="$once"/></xsl:otherwise>
    </xsl:choose>
    <xsl:text>'</xsl:text>
  </xsl:template>

  <!-- '1' when the column block holds every name of the blank-separated list. -->
  <xsl:template name="has-all">
    <xsl:param name="block"/>
    <xsl:param name="names"/>
    <xsl:variable name="first" select="substring-before(concat(normalize-space($names), ' '), ' ')"/>
    <xsl:choose>
      <xsl:when test="$first = ''">1</xsl:when>
      <xsl:when test="not($block/*[local-name() = $first])"/>
      <xsl:otherwise>
        <xsl:call-template name="has-all">
          <xsl:with-param name="block" select="$block"/>
          <xsl:with-param name="names" select="substring-after(normalize-space($names), ' ')"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The quoted format of a case's data file, "%d" for the speedline; the folder is a path
       taken as it stands, its "%" doubled. -->
  <xsl:template name="data-file">
    <xsl:param name="case"/>
    <xsl:param name="family"/>
    <xsl:param name="set" select="0"/>
    <xsl:param name="interface" select="''"/>
    <xsl:text>'</xsl:text>
    <xsl:value-of select="str:replace(str:replace($case/reportDir, $apos, concat($apos, $apos)), '%', '%%')"/>
    <xsl:choose>
      <xsl:when test="$family = 'efficiency'">/data/efficiency/%d/efficiency-final.csv</xsl:when>
      <xsl:when test="$family = 'forces'">/data/forces-<xsl:value-of select="$set - 1"/>/%d/NYRAForceCoeffs-final.csv</xsl:when>
      <xsl:when test="$family = 'interfaces'">/data/<xsl:value-of select="$interface"/>/%d/interfaces-final.csv</xsl:when>
      <xsl:when test="$family = 'cavitation'">/data/cavitation/%d/cavitation-final.csv</xsl:when>
      <xsl:otherwise>/data/phases/%d/volFieldValue-final.dat</xsl:otherwise>
    </xsl:choose>
    <xsl:text>'</xsl:text>
  </xsl:template>

  <!-- The x:y column pair of a series; a y given as "expr:" stands as an expression. -->
  <xsl:template name="using">
    <xsl:param name="block"/>
    <xsl:param name="x"/>
    <xsl:param name="y"/>
    <xsl:value-of select="$block/*[local-name() = $x]"/>
    <xsl:text>:</xsl:text>
    <xsl:choose>
      <xsl:when test="$y = 'cavitatingPercent'">
        <xsl:text>(100*$</xsl:text><xsl:value-of select="$block/vapourVol"/>
        <xsl:text>/($</xsl:text><xsl:value-of select="$block/fluidVol"/>
        <xsl:text>+$</xsl:text><xsl:value-of select="$block/vapourVol"/><xsl:text>))</xsl:text>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$block/*[local-name() = $y]"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- Steps of one chart for one speedline (and interface): tests, then both pictures.
       series: "column=title|column=title"; tested: the columns tested with stats, which on a file
       without records undefines the variables it names: each test asks first whether they exist. -->
  <xsl:template name="chart-block">
    <xsl:param name="family"/>
    <xsl:param name="needs"/>
    <xsl:param name="x"/>
    <xsl:param name="series"/>
    <xsl:param name="tested"/>
    <xsl:param name="picture"/>
    <xsl:param name="interface" select="''"/>
    <xsl:param name="indent" select="'    '"/>
    <xsl:value-of select="concat($indent, 'existingDataFiles = 0', $nl)"/>
    <xsl:for-each select="/nyra/case">
      <xsl:variable name="case" select="."/>
      <xsl:variable name="c" select="position()"/>
      <xsl:variable name="block" select="csvcol/*[local-name() = $family]"/>
      <xsl:variable name="takes">
        <xsl:if test="$block">
          <xsl:call-template name="has-all">
            <xsl:with-param name="block" select="$block"/>
            <xsl:with-param name="names" select="$needs"/>
          </xsl:call-template>
        </xsl:if>
      </xsl:variable>
      <xsl:if test="$takes = '1'">
        <xsl:call-template name="case-sets">
          <xsl:with-param name="case" select="$case"/>
          <xsl:with-param name="c" select="$c"/>
          <xsl:with-param name="family" select="$family"/>
          <xsl:with-param name="x" select="$x"/>
          <xsl:with-param name="tested" select="$tested"/>
          <xsl:with-param name="interface" select="$interface"/>
          <xsl:with-param name="indent" select="$indent"/>
          <xsl:with-param name="part" select="'tests'"/>
        </xsl:call-template>
      </xsl:if>
    </xsl:for-each>
    <xsl:value-of select="concat($indent, 'if (existingDataFiles != 0) {', $nl)"/>
    <xsl:value-of select="concat($indent, 'set terminal ARG1 size WIDTH,HEIGHT font &quot;Arial&quot;', $nl)"/>
    <xsl:variable name="name">
      <xsl:value-of select="$picture"/>
      <xsl:if test="$interface != ''">-<xsl:value-of select="$interface"/></xsl:if>
    </xsl:variable>
    <xsl:value-of select="concat($indent, 'set output sprintf(')"/>
    <xsl:call-template name="quoted">
      <xsl:with-param name="text" select="concat('images/', $name, '-%d.%s')"/>
    </xsl:call-template>
    <xsl:value-of select="concat(', speedline, ARG1)', $nl)"/>
    <xsl:value-of select="concat($indent, 'plot \', $nl)"/>
    <xsl:for-each select="/nyra/case">
      <xsl:variable name="case" select="."/>
      <xsl:variable name="c" select="position()"/>
      <xsl:variable name="block" select="csvcol/*[local-name() = $family]"/>
      <xsl:variable name="takes">
        <xsl:if test="$block">
          <xsl:call-template name="has-all">
            <xsl:with-param name="block" select="$block"/>
            <xsl:with-param name="names" select="$needs"/>
          </xsl:call-template>
        </xsl:if>
      </xsl:variable>
      <xsl:if test="$takes = '1'">
        <xsl:call-template name="case-sets">
          <xsl:with-param name="case" select="$case"/>
          <xsl:with-param name="c" select="$c"/>
          <xsl:with-param name="family" select="$family"/>
          <xsl:with-param name="x" select="$x"/>
          <xsl:with-param name="series" select="$series"/>
          <xsl:with-param name="interface" select="$interface"/>
          <xsl:with-param name="indent" select="$indent"/>
          <xsl:with-param name="part" select="'plot'"/>
        </xsl:call-template>
      </xsl:if>
    </xsl:for-each>
    <xsl:value-of select="$nl"/>
    <xsl:value-of select="concat($indent, 'set output', $nl, $indent, 'set terminal pop', $nl)"/>
    <xsl:value-of select="concat($indent, 'set terminal ARG1 size 2*WIDTH,2*HEIGHT font &quot;Arial&quot;', $nl)"/>
    <xsl:value-of select="concat($indent, 'set output sprintf(')"/>
    <xsl:call-template name="quoted">
      <xsl:with-param name="text" select="concat('images/', $name, '-%d-large.%s')"/>
    </xsl:call-template>
    <xsl:value-of select="concat(', speedline, ARG1)', $nl)"/>
    <xsl:value-of select="concat($indent, 'replot', $nl, $indent, 'set output', $nl, $indent, 'set terminal pop', $nl)"/>
    <xsl:value-of select="concat($indent, '}', $nl)"/>
  </xsl:template>

  <!-- The tests or the plot lines of one case: once, or once per force set. -->
  <xsl:template name="case-sets">
    <xsl:param name="case"/>
    <xsl:param name="c"/>
    <xsl:param name="family"/>
    <xsl:param name="x"/>
    <xsl:param name="tested" select="''"/>
    <xsl:param name="series" select="''"/>
    <xsl:param name="interface"/>
    <xsl:param name="indent"/>
    <xsl:param name="part"/>
    <xsl:choose>
      <xsl:when test="$family = 'forces'">
        <xsl:for-each select="$case/forces">
          <xsl:call-template name="case-part">
            <xsl:with-param name="case" select="$case"/>
            <xsl:with-param name="V" select="concat('FILE', $c, '_', position())"/>
            <xsl:with-param name="set" select="position()"/>
            <xsl:with-param name="family" select="$family"/>
            <xsl:with-param name="x" select="$x"/>
            <xsl:with-param name="tested" select="$tested"/>
            <xsl:with-param name="series" select="$series"/>
            <xsl:with-param name="interface" select="$interface"/>
            <xsl:with-param name="indent" select="$indent"/>
            <xsl:with-param name="part" select="$part"/>
          </xsl:call-template>
        </xsl:for-each>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="case-part">
          <xsl:with-param name="case" select="$case"/>
          <xsl:with-param name="V" select="concat('FILE', $c)"/>
          <xsl:with-param name="family" select="$family"/>
          <xsl:with-param name="x" select="$x"/>
          <xsl:with-param name="tested" select="$tested"/>
          <xsl:with-param name="series" select="$series"/>
          <xsl:with-param name="interface" select="$interface"/>
          <xsl:with-param name="indent" select="$indent"/>
          <xsl:with-param name="part" select="$part"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="case-part">
    <xsl:param name="case"/>
    <xsl:param name="V"/>
    <xsl:param name="set" select="0"/>
    <xsl:param name="family"/>
    <xsl:param name="x"/>
    <xsl:param name="tested"/>
    <xsl:param name="series"/>
    <xsl:param name="interface"/>
    <xsl:param name="indent"/>
    <xsl:param name="part"/>
    <xsl:variable name="block" select="$case/csvcol/*[local-name() = $family]"/>
    <xsl:choose>
      <xsl:when test="$part = 'tests'">
        <xsl:variable name="file">
          <xsl:call-template name="data-file">
            <xsl:with-param name="case" select="$case"/>
            <xsl:with-param name="family" select="$family"/>
            <xsl:with-param name="set" select="$set"/>
            <xsl:with-param name="interface" select="$interface"/>
          </xsl:call-template>
        </xsl:variable>
        <xsl:value-of select="concat($indent, $V, ' = sprintf(')"/>
        <xsl:value-of select="$file"/>
        <xsl:value-of select="concat(',speedline)', $nl, $indent, $V, '_records = 0', $nl)"/>
        <xsl:for-each select="str:tokenize($tested, ' ')">
          <xsl:value-of select="concat($indent, 'stats ', $V, ' using ')"/>
          <xsl:choose>
            <xsl:when test=". = 'cavitatingPercent'">1:3</xsl:when>
            <xsl:otherwise>
              <xsl:value-of select="$block/*[local-name() = $x]"/>:<xsl:value-of select="$block/*[local-name() = current()]"/>
            </xsl:otherwise>
          </xsl:choose>
          <xsl:value-of select="concat(' name &quot;', $V, '&quot; nooutput', $nl)"/>
          <xsl:value-of select="concat($indent, 'if (exists(&quot;', $V, '_records&quot;) &amp;&amp; ', $V, '_records != 0) { existingDataFiles = existingDataFiles + 1 }', $nl)"/>
        </xsl:for-each>
      </xsl:when>
      <xsl:otherwise>
        <xsl:for-each select="str:tokenize($series, '|')">
          <xsl:variable name="y" select="substring-before(., '=')"/>
          <xsl:variable name="title" select="str:replace(substring-after(., '='), '#', concat('#', $set))"/>
          <xsl:value-of select="concat($indent, '  ', $V, ' using ')"/>
          <xsl:call-template name="using">
            <xsl:with-param name="block" select="$block"/>
            <xsl:with-param name="x" select="$x"/>
            <xsl:with-param name="y" select="$y"/>
          </xsl:call-template>
          <xsl:text> with linespoints pointtype 7 linewidth 2 title </xsl:text>
          <xsl:call-template name="quoted">
            <xsl:with-param name="text" select="concat($case/reportName, ': ', $title)"/>
          </xsl:call-template>
          <xsl:value-of select="concat(', \', $nl)"/>
        </xsl:for-each>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A whole chart: comment, title, labels, the all-speedline chart when asked and the speedline loop. -->
  <xsl:template name="chart">
    <xsl:param name="title"/>
    <xsl:param name="xlabel"/>
    <xsl:param name="ylabel"/>
    <xsl:param name="family" select="'efficiency'"/>
    <xsl:param name="needs"/>
    <xsl:param name="x"/>
    <xsl:param name="series"/>
    <xsl:param name="tested" select="''"/>
    <xsl:param name="picture"/>
    <xsl:param name="all" select="false()"/>
    <xsl:param name="perInterface" select="false()"/>
    <xsl:variable name="testedColumns">
      <xsl:choose>
        <xsl:when test="$tested != ''"><xsl:value-of select="$tested"/></xsl:when>
        <xsl:otherwise>
          <xsl:for-each select="str:tokenize($series, '|')">
            <xsl:if test="position() &gt; 1"><xsl:text> </xsl:text></xsl:if>
            <xsl:value-of select="substring-before(., '=')"/>
          </xsl:for-each>
        </xsl:otherwise>
      </xsl:choose>
    </xsl:variable>
    <xsl:value-of select="concat('# ', $title, $nl)"/>
    <xsl:text>set title </xsl:text>
    <xsl:call-template name="quoted"><xsl:with-param name="text" select="$title"/></xsl:call-template>
    <xsl:value-of select="$nl"/>
    <xsl:text>set xlabel </xsl:text>
    <xsl:call-template name="quoted"><xsl:with-param name="text" select="$xlabel"/></xsl:call-template>
    <xsl:value-of select="$nl"/>
    <xsl:text>set ylabel </xsl:text>
    <xsl:call-template name="quoted"><xsl:with-param name="text" select="$ylabel"/></xsl:call-template>
    <xsl:value-of select="$nl"/>
    <xsl:if test="$all and $S &gt; 1">
      <xsl:call-template name="all-speedlines">
        <xsl:with-param name="family" select="$family"/>
        <xsl:with-param name="needs" select="$needs"/>
        <xsl:with-param name="x" select="$x"/>
        <xsl:with-param name="y" select="substring-before($series, '=')"/>
        <xsl:with-param name="picture" select="$picture"/>
      </xsl:call-template>
    </xsl:if>
    <xsl:value-of select="concat('do for [speedline=1:', $S, '] {', $nl)"/>
    <xsl:choose>
      <xsl:when test="$perInterface">
        <xsl:for-each select="/nyra/case[1]/interface">
          <xsl:call-template name="chart-block">
            <xsl:with-param name="family" select="$family"/>
            <xsl:with-param name="needs" select="$needs"/>
            <xsl:with-param name="x" select="$x"/>
            <xsl:with-param name="series" select="$series"/>
            <xsl:with-param name="tested" select="$testedColumns"/>
            <xsl:with-param name="picture" select="$picture"/>
            <xsl:with-param name="interface" select="string(interfaceName)"/>
          </xsl:call-template>
        </xsl:for-each>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="chart-block">
          <xsl:with-param name="family" select="$family"/>
          <xsl:with-param name="needs" select="$needs"/>
          <xsl:with-param name="x" select="$x"/>
          <xsl:with-param name="series" select="$series"/>
          <xsl:with-param name="tested" select="$testedColumns"/>
          <xsl:with-param name="picture" select="$picture"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
    <xsl:value-of select="concat('}', $nl)"/>
  </xsl:template>

  <!-- One chart of every speedline of every taking-part case, outside the speedline loop. -->
  <xsl:template name="all-speedlines">
    <xsl:param name="family"/>
    <xsl:param name="needs"/>
    <xsl:param name="x"/>
    <xsl:param name="y"/>
    <xsl:param name="picture"/>
    <xsl:variable name="cases" select="/nyra/case[csvcol/*[local-name() = $family]/*[local-name() = $x] and csvcol/*[local-name() = $family]/*[local-name() = $y]]"/>
    <xsl:value-of select="concat('existingDataFiles = 0', $nl)"/>
    <xsl:for-each select="$cases">
      <xsl:variable name="file">
        <xsl:call-template name="data-file">
          <xsl:with-param name="case" select="."/>
          <xsl:with-param name="family" select="$family"/>
        </xsl:call-template>
      </xsl:variable>
      <xsl:variable name="block" select="csvcol/*[local-name() = $family]"/>
      <xsl:value-of select="concat('do for [speedline=1:', $S, '] {', $nl, '    STATS_records = 0', $nl, '    stats sprintf(')"/>
      <xsl:value-of select="$file"/>
      <xsl:value-of select="concat(',speedline) using ', $block/*[local-name() = $x], ':', $block/*[local-name() = $y], ' nooutput', $nl)"/>
      <xsl:value-of select="concat('    if (exists(&quot;STATS_records&quot;) &amp;&amp; STATS_records != 0) { existingDataFiles = existingDataFiles + 1 }', $nl, '}', $nl)"/>
    </xsl:for-each>
    <xsl:value-of select="concat('if (existingDataFiles != 0) {', $nl)"/>
    <xsl:value-of select="concat('    set terminal ARG1 size WIDTH,HEIGHT font &quot;Arial&quot;', $nl)"/>
    <xsl:value-of select="concat('    set output sprintf(', $apos, 'images/', $picture, 'All.%s', $apos, ', ARG1)', $nl)"/>
    <xsl:value-of select="concat('    plot \', $nl)"/>
    <xsl:for-each select="$cases">
      <xsl:variable name="file">
        <xsl:call-template name="data-file">
          <xsl:with-param name="case" select="."/>
          <xsl:with-param name="family" select="$family"/>
        </xsl:call-template>
      </xsl:variable>
      <xsl:variable name="block" select="csvcol/*[local-name() = $family]"/>
      <xsl:value-of select="concat('    for [speedline=1:', $S, '] sprintf(')"/>
      <xsl:value-of select="$file"/>
      <xsl:value-of select="concat(',speedline) using ', $block/*[local-name() = $x], ':', $block/*[local-name() = $y])"/>
      <xsl:text> with linespoints pointtype 7 linewidth 2 title sprintf(</xsl:text>
      <xsl:call-template name="quoted">
        <xsl:with-param name="text" select="concat(reportName, ': speedline #%d')"/>
      </xsl:call-template>
      <xsl:value-of select="concat(', speedline), \', $nl)"/>
    </xsl:for-each>
    <xsl:value-of select="$nl"/>
    <xsl:value-of select="concat('    set output', $nl, '    set terminal pop', $nl)"/>
    <xsl:value-of select="concat('    set terminal ARG1 size 2*WIDTH,2*HEIGHT font &quot;Arial&quot;', $nl)"/>
    <xsl:value-of select="concat('    set output sprintf(', $apos, 'images/', $picture, 'All-large.%s', $apos, ', ARG1)', $nl)"/>
    <xsl:value-of select="concat('    replot', $nl, '    set output', $nl, '    set terminal pop', $nl, '}', $nl)"/>
  </xsl:template>

  <xsl:template match="/">
    <xsl:text>#
# Comparative charts of a merged report.
#
# Run:  gnuplot -c report-gnuplot.gp ARG1 ARG2 ARG3
#   ARG0  the name of this script
#   ARG1  the output terminal (png, svg, ...)
#   ARG2  the image width (e.g. 640)
#   ARG3  the image height (e.g. 480)
#
WIDTH = 1.0 * ARG2
HEIGHT = 1.0 * ARG3

set grid
set style line 1 lc rgb 'blue' lw 3 pt 5 ps 2
set style line 2 lc rgb 'red' lw 3 pt 5 ps 2
set style line 3 lc rgb 'black' lw 3 pt 5 ps 2
set style line 4 lc rgb 'green' lw 3 pt 5 ps 2

</xsl:text>
    <xsl:apply-templates select="/nyra/case/report/sections/*"/>
  </xsl:template>

  <xsl:template match="sections/*"/>

  <xsl:template match="sections/simulationStats">
    <xsl:value-of select="concat('# Simulation stats (no graph)', $nl)"/>
  </xsl:template>

  <xsl:template match="sections/fanCharacteristic">
    <xsl:call-template name="chart">
      <xsl:with-param name="title" select="'Phi  vs. Psi'"/>
      <xsl:with-param name="xlabel" select="'Phi [ - ]'"/>
      <xsl:with-param name="ylabel" select="'Psi [ - ]'"/>
      <xsl:with-param name="needs" select="'phi psi'"/>
      <xsl:with-param name="x" select="'phi'"/>
      <xsl:with-param name="series" select="'psi=Phi-Psi'"/>
      <xsl:with-param name="picture" select="'compression'"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/performanceCurve">
    <xsl:call-template name="chart">
      <xsl:with-param name="title" select="'Performance Curve'"/>
      <xsl:with-param name="xlabel" select="'Advance Ratio [ - ]'"/>
      <xsl:with-param name="ylabel" select="'Efficiency, Thrust, Torque [ - ]'"/>
      <xsl:with-param name="needs" select="'advRatio efficiency thrustCoeff torqueCoeff'"/>
      <xsl:with-param name="x" select="'advRatio'"/>
      <xsl:with-param name="series" select="'efficiency=Efficiency|thrustCoeff=Thrust Coefficient|torqueCoeff=Torque Coefficient'"/>
      <xsl:with-param name="picture" select="'performanceCurve'"/>
    </xsl:call-template>
  </xsl:template>

  <!-- A flow chart of the efficiency table: Q against one column. -->
  <xsl:template name="flow-chart">
    <xsl:param name="quantity"/>
    <xsl:param name="ylabel"/>
    <xsl:param name="column"/>
    <xsl:param name="picture"/>
    <xsl:param name="all" select="false()"/>
    <xsl:call-template name="chart">
      <xsl:with-param name="title" select="concat($Q, ' vs. ', $quantity)"/>
      <xsl:with-param name="xlabel" select="$Qaxis"/>
      <xsl:with-param name="ylabel" select="$ylabel"/>
      <xsl:with-param name="needs" select="concat('massFlowIn ', $column)"/>
      <xsl:with-param name="x" select="$Qx"/>
      <xsl:with-param name="series" select="concat($column, '=', $quantity)"/>
      <xsl:with-param name="picture" select="$picture"/>
      <xsl:with-param name="all" select="$all"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/efficiency">
    <xsl:call-template name="flow-chart">
      <xsl:with-param name="quantity" select="'Efficiency'"/>
      <xsl:with-param name="ylabel" select="'Efficiency [ - ]'"/>
      <xsl:with-param name="column" select="'efficiency'"/>
      <xsl:with-param name="picture" select="'flowRateVsEfficiency'"/>
      <xsl:with-param name="all" select="true()"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/head">
    <xsl:call-template name="flow-chart">
      <xsl:with-param name="quantity" select="'Head'"/>
      <xsl:with-param name="ylabel" select="'Head [ m ]'"/>
      <xsl:with-param name="column" select="'head'"/>
      <xsl:with-param name="picture" select="'flowRateVsHead'"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/torque">
    <xsl:call-template name="flow-chart">
      <xsl:with-param name="quantity" select="'Torque'"/>
      <xsl:with-param name="ylabel" select="'Torque [ N.m ]'"/>
      <xsl:with-param name="column" select="'torque'"/>
      <xsl:with-param name="picture" select="'flowRateVsTorque'"/>
    </xsl:call-template>
    <xsl:call-template name="flow-chart">
      <xsl:with-param name="quantity" select="'Axial Force'"/>
      <xsl:with-param name="ylabel" select="'Axial Force [ N ]'"/>
      <xsl:with-param name="column" select="'axialForce'"/>
      <xsl:with-param name="picture" select="'flowRateVsAxialForce'"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalPressureRatio">
    <xsl:call-template name="flow-chart">
      <xsl:with-param name="quantity" select="'Total Pressure Ratio'"/>
      <xsl:with-param name="ylabel" select="'Total Pressure Ratio [ - ]'"/>
      <xsl:with-param name="column" select="'pTotRatio'"/>
      <xsl:with-param name="picture" select="'flowRateVsTotalPressureRatio'"/>
      <xsl:with-param name="all" select="true()"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalPressureDifference">
    <xsl:call-template name="flow-chart">
      <xsl:with-param name="quantity" select="'Total Pressure Difference'"/>
      <xsl:with-param name="ylabel" select="'Total Pressure Difference [ Pa ]'"/>
      <xsl:with-param name="column" select="'deltaPTot'"/>
      <xsl:with-param name="picture" select="'flowRateVsTotalPressureDifference'"/>
      <xsl:with-param name="all" select="true()"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalTemperatureDifference">
    <xsl:call-template name="flow-chart">
      <xsl:with-param name="quantity" select="'Total Temperature Difference'"/>
      <xsl:with-param name="ylabel" select="'Total Temperature Difference [ K ]'"/>
      <xsl:with-param name="column" select="'deltaTTot'"/>
      <xsl:with-param name="picture" select="'flowRateVsTotalTemperatureDifference'"/>
    </xsl:call-template>
  </xsl:template>

  <!-- A per-interface chart: Q of the interface against its columns. -->
  <xsl:template name="interface-chart">
    <xsl:param name="quantity"/>
    <xsl:param name="ylabel"/>
    <xsl:param name="needs"/>
    <xsl:param name="series"/>
    <xsl:param name="tested" select="''"/>
    <xsl:param name="picture"/>
    <xsl:call-template name="chart">
      <xsl:with-param name="title" select="concat($Q, ' vs. ', $quantity)"/>
      <xsl:with-param name="xlabel" select="$Qaxis"/>
      <xsl:with-param name="ylabel" select="$ylabel"/>
      <xsl:with-param name="family" select="'interfaces'"/>
      <xsl:with-param name="needs" select="$needs"/>
      <xsl:with-param name="x" select="$QxInterface"/>
      <xsl:with-param name="series" select="$series"/>
      <xsl:with-param name="tested" select="$tested"/>
      <xsl:with-param name="picture" select="$picture"/>
      <xsl:with-param name="perInterface" select="true()"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/circumferentialMeridionalAngle">
    <xsl:call-template name="interface-chart">
      <xsl:with-param name="quantity" select="'Circumferential and Meridional Angle'"/>
      <xsl:with-param name="ylabel" select="'Angle [ deg ]'"/>
      <xsl:with-param name="needs" select="'flowRate circAngle meriAngle'"/>
      <xsl:with-param name="series" select="'circAngle=Circumferential Angle|meriAngle=Meridional Angle'"/>
      <xsl:with-param name="tested" select="'circAngle'"/>
      <xsl:with-param name="picture" select="'flowRateVsCircumferentialAngle'"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/velocityMagnitudePerInterfaces">
    <xsl:call-template name="interface-chart">
      <xsl:with-param name="quantity" select="'Velocity Magnitude Per Interfaces'"/>
      <xsl:with-param name="ylabel" select="'Velocity Magnitude [ m/s ]'"/>
      <xsl:with-param name="needs" select="'flowRate UMag'"/>
      <xsl:with-param name="series" select="'UMag=Velocity Magnitude'"/>
      <xsl:with-param name="picture" select="'flowRateVsVelocityMagnitudePerInterfaces'"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalPressurePerInterfaces">
    <xsl:call-template name="interface-chart">
      <xsl:with-param name="quantity" select="'Total Pressure Per Interfaces'"/>
      <xsl:with-param name="ylabel" select="'Total Pressure [ Pa ]'"/>
      <xsl:with-param name="needs" select="'flowRate pTot'"/>
      <xsl:with-param name="series" select="'pTot=Total Pressure'"/>
      <xsl:with-param name="picture" select="'flowRateVsTotalPressurePerInterfaces'"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/totalTemperaturePerInterfaces">
    <xsl:call-template name="interface-chart">
      <xsl:with-param name="quantity" select="'Total Temperature Per Interfaces'"/>
      <xsl:with-param name="ylabel" select="'Total Temperature [ K ]'"/>
      <xsl:with-param name="needs" select="'flowRate TTot'"/>
      <xsl:with-param name="series" select="'TTot=Total Temperature'"/>
      <xsl:with-param name="picture" select="'flowRateVsTotalTemperaturePerInterfaces'"/>
    </xsl:call-template>
  </xsl:template>

  <!-- A history chart of one family over iterations. -->
  <xsl:template name="iteration-chart">
    <xsl:param name="title"/>
    <xsl:param name="ylabel"/>
    <xsl:param name="family"/>
    <xsl:param name="needs"/>
    <xsl:param name="series"/>
    <xsl:param name="tested" select="''"/>
    <xsl:param name="picture"/>
    <xsl:call-template name="chart">
      <xsl:with-param name="title" select="$title"/>
      <xsl:with-param name="xlabel" select="'Iterations [ - ]'"/>
      <xsl:with-param name="ylabel" select="$ylabel"/>
      <xsl:with-param name="family" select="$family"/>
      <xsl:with-param name="needs" select="$needs"/>
      <xsl:with-param name="x" select="'time'"/>
      <xsl:with-param name="series" select="$series"/>
      <xsl:with-param name="tested" select="$tested"/>
      <xsl:with-param name="picture" select="$picture"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/forces">
    <xsl:call-template name="iteration-chart">
      <xsl:with-param name="title" select="'Force Coefficients'"/>
      <xsl:with-param name="ylabel" select="'Lift, Drag and Moment Coefficient [ - ]'"/>
      <xsl:with-param name="family" select="'forces'"/>
      <xsl:with-param name="needs" select="'time liftCoeff dragCoeff momtCoeff'"/>
      <xsl:with-param name="series" select="'liftCoeff=Lift Coefficient #|dragCoeff=Drag Coefficient #|momtCoeff=Moment Coefficient #'"/>
      <xsl:with-param name="picture" select="'flowRateVsForceCoeffs'"/>
    </xsl:call-template>
    <xsl:call-template name="iteration-chart">
      <xsl:with-param name="title" select="'Forces X Y Z'"/>
      <xsl:with-param name="ylabel" select="'Force [ N ]'"/>
      <xsl:with-param name="family" select="'forces'"/>
      <xsl:with-param name="needs" select="'time forceX forceY forceZ'"/>
      <xsl:with-param name="series" select="'forceX=Fx #|forceY=Fy #|forceZ=Fz #'"/>
      <xsl:with-param name="picture" select="'flowRateVsForces'"/>
    </xsl:call-template>
    <xsl:call-template name="iteration-chart">
      <xsl:with-param name="title" select="'Torques X Y Z'"/>
      <xsl:with-param name="ylabel" select="'Torque [ N.m ]'"/>
      <xsl:with-param name="family" select="'forces'"/>
      <xsl:with-param name="needs" select="'time torqueX torqueY torqueZ'"/>
      <xsl:with-param name="series" select="'torqueX=Tx #|torqueY=Ty #|torqueZ=Tz #'"/>
      <xsl:with-param name="picture" select="'flowRateVsMoments'"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/cavitationRisk">
    <xsl:call-template name="iteration-chart">
      <xsl:with-param name="title" select="'Cavitation Risk'"/>
      <xsl:with-param name="ylabel" select="'Cavitating Volume [ % ]'"/>
      <xsl:with-param name="family" select="'cavitation'"/>
      <xsl:with-param name="needs" select="'time volPercent'"/>
      <xsl:with-param name="series" select="'volPercent=Percentage of cavitating volume'"/>
      <xsl:with-param name="picture" select="'flowRateVsCavitationRisk'"/>
    </xsl:call-template>
    <xsl:call-template name="iteration-chart">
      <xsl:with-param name="title" select="'Cavitation Index'"/>
      <xsl:with-param name="ylabel" select="'Cavitation Index [ - ]'"/>
      <xsl:with-param name="family" select="'cavitation'"/>
      <xsl:with-param name="needs" select="'time index'"/>
      <xsl:with-param name="series" select="'index=Cavitation index'"/>
      <xsl:with-param name="picture" select="'flowRateVsCavitationIndex'"/>
    </xsl:call-template>
    <xsl:call-template name="iteration-chart">
      <xsl:with-param name="title" select="'Net Positive Suction Head'"/>
      <xsl:with-param name="ylabel" select="'NPSH [ m ]'"/>
      <xsl:with-param name="family" select="'cavitation'"/>
      <xsl:with-param name="needs" select="'time npsh'"/>
      <xsl:with-param name="series" select="'npsh=NPSH'"/>
      <xsl:with-param name="picture" select="'flowRateVsNPSH'"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template match="sections/multiphaseCavitation">
    <xsl:call-template name="iteration-chart">
      <xsl:with-param name="title" select="'Multiphase Cavitation'"/>
      <xsl:with-param name="ylabel" select="'Cavitating Volume [ % ]'"/>
      <xsl:with-param name="family" select="'phases'"/>
      <xsl:with-param name="needs" select="'time fluidVol vapourVol'"/>
      <xsl:with-param name="series" select="'cavitatingPercent=Percentage of cavitating volume'"/>
      <xsl:with-param name="picture" select="'flowRateVsCavitationRisk'"/>
    </xsl:call-template>
  </xsl:template>
</xsl:stylesheet>
